/*
 * Turns the joystick's direction into movement in two stages. OnFrame samples the stick into
 * _movement, and OnPhysicsStep moves the body by the latest sample, so steps that run between two
 * frames repeat the same direction.
 */
#include "minigames/PlayerMiniJuego3.h"

#include "comun/Apuntado.h"
#include "comun/AvisoPorEscena.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/UiJoystick.h"

namespace caza {

void PlayerMiniJuego3::Describe(engine::ClassBuilder<PlayerMiniJuego3>& c) {
  c.Field("GroundLayer", &PlayerMiniJuego3::GroundLayer)
      .Field("Saltando", &PlayerMiniJuego3::Saltando)
      .Field("JumpForce", &PlayerMiniJuego3::JumpForce)
      .Field("speed", &PlayerMiniJuego3::speed)
      .Field("_movement", &PlayerMiniJuego3::_movement)
      .Field("_facingRight", &PlayerMiniJuego3::_facingRight)
      .Field("joystick", &PlayerMiniJuego3::joystick);
}

void PlayerMiniJuego3::OnCreate() {
  boxCollider_ = Object().Get<engine::BoxCollider2D>();
  rigidbody_ = Object().Get<engine::Rigidbody2D>();
}

// Any push past the smallest length counts in full: only the stick's direction is kept.
void PlayerMiniJuego3::OnFrame() {
  const engine::UiJoystick* stick = joystick.Get();
  if (!stick)
    AvisoPorEscena("PlayerMiniJuego3: no joystick; the player stands still");
  // A missing stick reads as zero, which clears _movement instead of leaving the last direction in
  // force.
  const float h = stick ? stick->Horizontal() : 0.0f;
  const float v = stick ? stick->Vertical() : 0.0f;
  _movement = Unitario({h, v});
}

void PlayerMiniJuego3::OnPhysicsStep() {
  engine::Rigidbody2D* rb = rigidbody_.Get();
  if (!rb) {
    AvisoPorEscena("PlayerMiniJuego3: no Rigidbody2D; the player stands still");
    return;
  }
  const float paso = static_cast<float>(engine::World::kPhysicsStep);
  // Since _movement has length 1 or 0, speed is the real speed on diagonals too: with speed 5, a
  // direction of (0.6, 0.8) covers 3 units across and 4 up per second.
  rb->MovePosition(rb->Position() + _movement * (speed * paso));
}

}  // namespace caza
