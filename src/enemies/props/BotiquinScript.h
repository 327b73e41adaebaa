#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Registry.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/render/Sprite.h"

namespace caza {

/// A medical kit: sends "RecuperaSalud" to the object whose collider touched it (not to its
/// parents); hides at once and is removed 0.1 s later, and a new touch in between heals again.
class BotiquinScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<BotiquinScript>& c);

  int32_t CantidadParaRecuperar = 0;  ///< Health restored (scene data).
  engine::TemplateRef SonidoTomarObjeto = nullptr;

 protected:
  void OnCreate() override;
  void OnTriggerBegin(engine::Collider& other) override;

 private:
  engine::Handle<engine::Sprite> sprite_;
};

}  // namespace caza
