#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsLayers.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace caza {

/// The jump mini-game's player: it stands on the ground and jumps when the jump button is
/// pressed, once it is on the ground and its last jump is over.
class PlayerMiniJuego : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<PlayerMiniJuego>& c);

  /// The layers whose colliders count as ground; none means the player never jumps.
  engine::LayerMask GroundLayer;
  /// True from a jump until 0.05 s of game time later.
  bool Saltando = false;
  /// The upward impulse of a jump, newton-seconds.
  float JumpForce = 0;
  engine::TemplateRef JumpSound = nullptr;

  /// The jump: refused in the air and while the last one lasts; plays two sounds.
  void Saltar();
  /// Whether ground lies up to 0.08 below the player's box; writes what the probe met to the log.
  bool IsGrounded();
  /// Clears Saltando 0.05 s of scaled time after it starts.
  engine::Routine SaltoCount();

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::BoxCollider2D> boxCollider_;
  engine::Handle<engine::Rigidbody2D> rigidbody_;
};

}  // namespace caza
