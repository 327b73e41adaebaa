/*
 * Copies the weapons' current target into the marker each frame, then shows or hides its sprite
 * and moves it to match.
 */
#include "weapons/MarcaObjetivo.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/render/Sprite.h"
#include "weapons/WeaponsScript.h"

namespace caza {

void MarcaObjetivo::Describe(engine::ClassBuilder<MarcaObjetivo>& c) {
  c.Field("Objetivo", &MarcaObjetivo::Objetivo);
}

void MarcaObjetivo::OnFrame() {
  const WeaponsScript* armas = WeaponsScript::weaponsScript.Get();
  engine::GameObject* objetivo =
      armas && armas->IsActiveAndEnabled() ? armas->TargetTransform.Get() : nullptr;
  // A target switched off in the scene counts as none, so the marker hides instead of staying on
  // it.
  if (objetivo && !objetivo->ActiveInScene())
    objetivo = nullptr;
  Objetivo = objetivo;
  if (engine::Sprite* s = Object().Get<engine::Sprite>())
    s->visible = objetivo != nullptr;
  if (objetivo)
    Object().SetPosition(objetivo->Position().XY());
}

}  // namespace caza
