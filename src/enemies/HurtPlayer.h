#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"

namespace caza {

/// An enemy's contact-damage trigger: a touch by the player's hurt box deals the enemy's
/// DanoParaPlayer once, sent as "DanoPlayer" to the touching object and up its parents.
class HurtPlayer : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<HurtPlayer>& c);

  engine::ObjectHandle Enemy;  ///< Scene data: the enemy whose damage a touch deals.

 protected:
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace caza
