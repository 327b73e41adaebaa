#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsLayers.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
class UiJoystick;
}  // namespace engine

namespace caza {

/// The joystick mini-game's player: it goes at one speed the way the stick points, however far
/// it is pushed, and stops when the stick is let go. The physics step moves its body.
class PlayerMiniJuego3 : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<PlayerMiniJuego3>& c);

  engine::LayerMask GroundLayer;  ///< Not used by this mini-game.
  bool Saltando = false;          ///< Not used by this mini-game.
  float JumpForce = 0;            ///< Not used by this mini-game.
  /// World units per second.
  float speed = 0;
  engine::Handle<engine::UiJoystick> joystick;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  engine::Handle<engine::BoxCollider2D> boxCollider_;
  engine::Handle<engine::Rigidbody2D> rigidbody_;
  /// A unit vector along the stick, or (0, 0) when it is let go.
  engine::Vec2 _movement;
  bool _facingRight = true;
};

}  // namespace caza
