#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/physics/Collider.h"

namespace caza {

/// One of the player's two knives: out only during a swing, it hurts the enemies it touches.
class CuchilloScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<CuchilloScript>& c);

  float DanoCuchillo = 0;  ///< Damage of each contact (scene data).

  /// Puts the knife away; the end of its "Attack" clip calls it.
  void Desactiva();

 protected:
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace caza
