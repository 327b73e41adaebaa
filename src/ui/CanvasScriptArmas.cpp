// The weapon buttons of the canvas: fire, knife, and the selection remembered across scenes.
#include "comun/AvisoPorEscena.h"
#include "player/PlayerController.h"
#include "ui/CanvasScript.h"
#include "weapons/WeaponsScript.h"

namespace caza {
namespace {

constexpr const char* kQuien = "CanvasScript";

// Looked up at each use rather than kept, and null when no weapons component is current, so each
// caller checks it.
WeaponsScript* Armas() {
  return Actual(WeaponsScript::weaponsScript, kQuien, "WeaponsScript");
}

void MostrarImagen(CanvasScript& canvas, size_t indice, bool visible) {
  if (engine::UiImage* imagen = canvas.ImagenesDeArmas[indice].Get())
    imagen->Object().SetActive(visible);
}

}  // namespace

// Field and view names come from each weapon's row in kArmas. The lambdas capture i by value
// because they can be called after the loop has ended.
void CanvasScript::DescribeArmas(engine::ClassBuilder<CanvasScript>& c) {
  for (size_t i = 0; i < kNumeroDeArmas; ++i) {
    c.Field(kArmas[i].seleccion, &ArmasSeleccionadas[i]);
    c.View<engine::Handle<engine::UiImage>>(
        kArmas[i].resalte, [i](const CanvasScript& s) { return s.ImagenesDeArmas[i]; },
        [i](CanvasScript& s, engine::Handle<engine::UiImage> h) { s.ImagenesDeArmas[i] = h; });
  }
  c.Operation("PlayerDispara", &CanvasScript::PlayerDispara)
      .Operation("PlayerSueltaDispara", &CanvasScript::PlayerSueltaDispara)
      .Operation("UsarElCuchillo", &CanvasScript::UsarElCuchillo)
      .Operation("CambiarArma", &CanvasScript::CambiarArma)
      .Operation("DesactivarBoolArmas", &CanvasScript::DesactivarBoolArmas);
}

void CanvasScript::DesactivarBoolArmas() {
  ArmasSeleccionadas.fill(false);
  for (size_t i = 0; i < kNumeroDeArmas; ++i)
    MostrarImagen(*this, i, false);
}

// CambiarArma clears all flags before setting its own, so the first flag found wins: with flags 0
// and 2 set, i = 0 selects weapon 0 and clears flag 2 before the loop reaches it. With no flag
// set, nothing is called.
void CanvasScript::RestaurarArmaSeleccionada() {
  for (size_t i = 0; i < kNumeroDeArmas; ++i) {
    if (ArmasSeleccionadas[i])
      CambiarArma(kArmas[i].numero);
  }
}

// Clearing first keeps at most one weapon selected. A number found in no row therefore leaves none
// selected, and WeaponsScript is not told.
void CanvasScript::CambiarArma(int32_t NumeroArma) {
  DesactivarBoolArmas();
  for (size_t i = 0; i < kNumeroDeArmas; ++i) {
    if (kArmas[i].numero != NumeroArma)
      continue;
    MostrarImagen(*this, i, true);
    // Set before WeaponsScript is looked up, so the choice is remembered even when none is
    // current.
    ArmasSeleccionadas[i] = true;
    if (WeaponsScript* armas = Armas())
      armas->CambiarArma(NumeroArma);
  }
}

void CanvasScript::PlayerDispara() {
  if (WeaponsScript* armas = Armas())
    armas->shoot();
}

// Release only clears EsRafaga; it fires nothing.
void CanvasScript::PlayerSueltaDispara() {
  if (WeaponsScript* armas = Armas())
    armas->EsRafaga = false;
}

void CanvasScript::UsarElCuchillo() {
  if (PlayerController* player =
          Actual(PlayerController::playerController, kQuien, "PlayerController")) {
    player->UsaCuchillo();
  }
}

}  // namespace caza
