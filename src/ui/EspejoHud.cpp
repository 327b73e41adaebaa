#include "ui/EspejoHud.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/UiElement.h"
#include "ui/DisposicionAdaptable.h"

namespace caza {
namespace {

void EspejarObjeto(engine::GameObject& o) {
  for (const auto& c : o.Components()) {
    if (auto* e = dynamic_cast<engine::UiElement*>(c.get()))
      EspejarHorizontal(*e);
  }
}

}  // namespace

// An anchor span [a, b] becomes [1 - b, 1 - a]; the pivot and the offset flip about the middle.
void EspejarHorizontal(engine::UiElement& e) {
  const float minimo = 1.0f - e.anchorMax.x;
  e.anchorMax.x = 1.0f - e.anchorMin.x;
  e.anchorMin.x = minimo;
  e.pivot.x = 1.0f - e.pivot.x;
  e.position.x = -e.position.x;
  if (auto* t = dynamic_cast<engine::UiText*>(&e)) {
    if (t->align == engine::UiAlign::Left)
      t->align = engine::UiAlign::Right;
    else if (t->align == engine::UiAlign::Right)
      t->align = engine::UiAlign::Left;
  }
}

void EspejarHud(engine::GameObject& canvas, engine::GameObject* controles) {
  if (auto* disposicion = canvas.Get<DisposicionAdaptable>())
    disposicion->Espejado(controles);
  for (engine::GameObject* hijo : canvas.Children()) {
    if (hijo != controles)
      EspejarObjeto(*hijo);
  }
  if (!controles)
    return;
  // The group itself fills the screen; its controls are what moves.
  EspejarObjeto(*controles);
  for (engine::GameObject* hijo : controles->Children())
    EspejarObjeto(*hijo);
}

}  // namespace caza
