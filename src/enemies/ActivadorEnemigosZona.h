#pragma once
#include <vector>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"

namespace caza {

/// A wake-up zone: the first touch by the player wakes the listed enemies that are still in the
/// scene, then the zone switches itself off.
class ActivadorEnemigosZona : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<ActivadorEnemigosZona>& c);

  std::vector<engine::ObjectHandle> Enemigos;  ///< Scene data.

 protected:
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace caza
