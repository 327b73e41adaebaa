#pragma once
#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Registry.h"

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
