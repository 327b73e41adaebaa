#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"

namespace caza {

/// A trigger area that puts the player who touches it at a fixed x, a fixed y or both, and its
/// depth at 0; with both flags set it leaves the player alone.
class ResetPositionObject : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<ResetPositionObject>& c);

  // Scene data.
  float DarPosX = 0;
  bool NoCambiarX = false;
  float DarPosY = 0;
  bool NoCambiarY = false;

 protected:
  void OnTriggerBegin(engine::Collider& other) override;

 private:
  float PosXDelObjeto = 0;  // the touching object's position at the contact
  float PosYDelObjeto = 0;
};

}  // namespace caza
