#include "ui/PistaDestacada.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace caza {
namespace {

// The large hint: centred a little above the middle, where no mini-game has a control.
struct Grande {
  engine::Vec2 posicion;
  engine::Vec2 tamano;
  float letra;
};
constexpr Grande kGrande{.posicion = {0, -80}, .tamano = {1200, 300}, .letra = 100};

}  // namespace

void PistaDestacada::Describe(engine::ClassBuilder<PistaDestacada>& c) {
  c.Field("SegundosDestacada", &PistaDestacada::SegundosDestacada)
      .Field("Fondo", &PistaDestacada::Fondo)
      .Field("Destacada", &PistaDestacada::Destacada);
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
    t->Place(engine::UiAnchor::Centre, kGrande.posicion, kGrande.tamano);
    t->fontSize = kGrande.letra;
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
