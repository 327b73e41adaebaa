// The weapon buttons of the canvas: fire, knife, and the selection remembered across scenes.
#include <array>

#include "comun/AvisoPorEscena.h"
#include "player/PlayerController.h"
#include "ui/CanvasScript.h"
#include "weapons/WeaponsScript.h"

namespace caza {
namespace {

struct Seleccion {
  int32_t numero;
  bool* bandera;
  engine::Handle<engine::UiImage> CanvasScript::*imagen;
};
constexpr std::array<Seleccion, 5> kSelecciones{{
    {1, &CanvasScript::Arma1RevolverSeleccionada, &CanvasScript::RevolverImage},
    {2, &CanvasScript::Arma2EscopetaSeleccionada, &CanvasScript::EscopetaImage},
    {3, &CanvasScript::Arma3BazookaSeleccionada, &CanvasScript::BazookaImage},
    {4, &CanvasScript::Arma4GrenadeLuncherSeleccionada, &CanvasScript::GrenadeLuncherImage},
    {5, &CanvasScript::Arma5MachinegunSeleccionada, &CanvasScript::MachinegunImage},
}};

constexpr const char* kQuien = "CanvasScript";

WeaponsScript* Armas() {
  return Actual(WeaponsScript::weaponsScript, kQuien, "WeaponsScript");
}

void MostrarImagen(CanvasScript& canvas, const Seleccion& s, bool visible) {
  if (engine::UiImage* imagen = (canvas.*s.imagen).Get())
    imagen->Object().SetActive(visible);
}

}  // namespace

void CanvasScript::DescribeArmas(engine::ClassBuilder<CanvasScript>& c) {
  c.Operation("PlayerDispara", &CanvasScript::PlayerDispara)
      .Operation("PlayerSueltaDispara", &CanvasScript::PlayerSueltaDispara)
      .Operation("UsarElCuchillo", &CanvasScript::UsarElCuchillo)
      .Operation("CambiarArma", &CanvasScript::CambiarArma)
      .Operation("DesactivarBoolArmas", &CanvasScript::DesactivarBoolArmas);
}

void CanvasScript::DesactivarBoolArmas() {
  for (const Seleccion& s : kSelecciones)
    *s.bandera = false;
  for (const Seleccion& s : kSelecciones)
    MostrarImagen(*this, s, false);
}

void CanvasScript::RestaurarArmaSeleccionada() {
  for (const Seleccion& s : kSelecciones) {
    if (*s.bandera)
      CambiarArma(s.numero);
  }
}

void CanvasScript::CambiarArma(int32_t NumeroArma) {
  DesactivarBoolArmas();
  for (const Seleccion& s : kSelecciones) {
    if (s.numero != NumeroArma)
      continue;
    MostrarImagen(*this, s, true);
    *s.bandera = true;
    if (WeaponsScript* armas = Armas())
      armas->CambiarArma(NumeroArma);
  }
}

void CanvasScript::PlayerDispara() {
  if (WeaponsScript* armas = Armas())
    armas->shoot();
}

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
