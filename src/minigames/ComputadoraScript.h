#pragma once
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace caza {

/// One hackable computer of a level: while the player stands in its trigger area, the HUD shows
/// the hack button and the canvas remembers this computer as the one to hack.
class ComputadoraScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<ComputadoraScript>& c);

  /// This computer's index in the level's Computadoras list (scene data).
  int32_t NumeroDeComputador = 0;
  /// The exclamation sign over the computer, shown while it can be hacked (scene data).
  engine::ObjectHandle SignoExclamacion;

 protected:
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
};

}  // namespace caza
