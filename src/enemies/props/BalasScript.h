#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Registry.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/render/Sprite.h"

namespace caza {

/// An ammunition box: the player's touch refills every weapon; the box hides at once and is
/// removed 0.1 s later, and a new touch in between refills again.
class BalasScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<BalasScript>& c);

  engine::TemplateRef SonidoTomarObjeto = nullptr;

 protected:
  void OnCreate() override;
  void OnTriggerBegin(engine::Collider& other) override;

 private:
  engine::Handle<engine::Sprite> sprite_;
};

}  // namespace caza
