#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace caza {

/// A mini-game obstacle: it travels at a steady speed along its direction flags, removes itself
/// after a while, and ends the mini-game when it touches the player. Its position is set
/// directly; physics does not move it.
class PinchoScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<PinchoScript>& c);

  /// World units per second: the template's value plus the spawner's increment at creation.
  float Velocidad = 0;
  // Directions (scene data); they add up, and an obstacle with none stays where it is.
  bool Left = false;
  bool Right = false;
  bool Down = false;  ///< Also turns the obstacle upside down.
  engine::TemplateRef SonidoError = nullptr;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace caza
