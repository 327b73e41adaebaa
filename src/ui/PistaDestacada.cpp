#include "ui/PistaDestacada.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace caza {
namespace {

// The large hint: centred a little above the middle, where no mini-game has a control, and no
// wider than the middle of the screen, clear of the player on the left.
struct Grande {
  engine::Vec2 posicion;
  engine::Vec2 tamano;
  float letra;
};
constexpr Grande kGrande{.posicion = {0, -80}, .tamano = {880, 320}, .letra = 100};
// Reference pixels kept clear at each side of a narrow screen; the plate is this much wider
// than the text.
constexpr float kMargen = 48;
constexpr engine::Vec2 kBordePlaca{80, 40};

// The canvas's width in reference pixels, for the screen of this frame.
float AnchoDelLienzo(const engine::GameObject& o) {
  for (const engine::GameObject* p = &o; p; p = p->Parent()) {
    if (const auto* lienzo = p->Get<engine::Canvas>())
      return lienzo->AreaFor(o.GetWorld().GetService<engine::Ui>().ScreenSize()).w;
  }
  return kGrande.tamano.x + 2 * kMargen;
}

}  // namespace

void PistaDestacada::Describe(engine::ClassBuilder<PistaDestacada>& c) {
  c.Field("SegundosDestacada", &PistaDestacada::SegundosDestacada)
      .Field("Fondo", &PistaDestacada::Fondo)
      .Field("Destacada", &PistaDestacada::Destacada);
}

void PistaDestacada::OnFrame() {
  if (Destacada)
    Poner(true);
}

void PistaDestacada::OnFirstFrame() {
  const engine::UiText* t = Object().Get<engine::UiText>();
  if (!t)
    return;
  anclaMin_ = t->anchorMin;
  anclaMax_ = t->anchorMax;
  pivote_ = t->pivot;
  posicion_ = t->position;
  tamano_ = t->size;
  letra_ = t->fontSize;
  Poner(true);
  Volver();
}

engine::Routine PistaDestacada::Volver() {
  co_await engine::Wait(SegundosDestacada);
  Poner(false);
}

void PistaDestacada::Poner(bool grande) {
  Destacada = grande;
  if (engine::GameObject* fondo = Fondo.Get())
    fondo->SetActive(grande);
  engine::UiText* t = Object().Get<engine::UiText>();
  if (!t)
    return;
  if (grande) {
    const float ancho =
        std::min(kGrande.tamano.x, AnchoDelLienzo(Object()) - 2 * (kMargen + kBordePlaca.x / 2));
    t->Place(engine::UiAnchor::Centre, kGrande.posicion, {ancho, kGrande.tamano.y});
    t->fontSize = kGrande.letra;
    if (engine::GameObject* fondo = Fondo.Get()) {
      if (auto* placa = fondo->Get<engine::UiElement>())
        placa->Place(engine::UiAnchor::Centre, kGrande.posicion,
                     engine::Vec2{ancho, kGrande.tamano.y} + kBordePlaca);
    }
    return;
  }
  t->anchorMin = anclaMin_;
  t->anchorMax = anclaMax_;
  t->pivot = pivote_;
  t->position = posicion_;
  t->size = tamano_;
  t->fontSize = letra_;
}

}  // namespace caza
