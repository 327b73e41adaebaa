#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"

namespace caza {

/// The explosion zone of a rocket or grenade: every enemy it touches takes the projectile's damage.
class ExplosionScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<ExplosionScript>& c);

  /// The projectile the zone belongs to (scene data).
  engine::ObjectHandle Padre;

  /// Switches the zone's collider on; the projectile's impact clip calls it (scene data), which
  /// is how the zone comes into effect with "Choca" and "ChocaExplota".
  void ActivarZona();

 protected:
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace caza
