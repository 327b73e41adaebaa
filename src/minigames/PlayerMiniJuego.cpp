/*
 * Makes the player jump with a single physics impulse, gated by a downward box cast and by a short
 * flag. OnCreate looks up the collider and the body that the ground check and the jump use later.
 * Saltar sets Saltando and starts SaltoCount, whose timer clears it; the two must stay paired, or
 * no later jump is accepted.
 */
#include "minigames/PlayerMiniJuego.h"

#include "comun/AvisoPorEscena.h"
#include "comun/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"

namespace caza {
namespace {

struct Valores {
  float sondaSuelo;      ///< How far below the player's box the ground probe reaches.
  double duracionSalto;  ///< Seconds Saltando stays true after a jump.
};
constexpr Valores kValores{.sondaSuelo = 0.08f, .duracionSalto = 0.05};

constexpr engine::Vec2 kAbajo{0, -1};
constexpr engine::Vec2 kArriba{0, 1};

}  // namespace

void PlayerMiniJuego::Describe(engine::ClassBuilder<PlayerMiniJuego>& c) {
  c.Field("GroundLayer", &PlayerMiniJuego::GroundLayer)
      .Field("Saltando", &PlayerMiniJuego::Saltando)
      .Field("JumpForce", &PlayerMiniJuego::JumpForce)
      .Field("JumpSound", &PlayerMiniJuego::JumpSound)
      .Operation("Saltar", &PlayerMiniJuego::Saltar);
}

void PlayerMiniJuego::OnCreate() {
  boxCollider_ = Object().Get<engine::BoxCollider2D>();
  rigidbody_ = Object().Get<engine::Rigidbody2D>();
}

void PlayerMiniJuego::Saltar() {
  // Just after the impulse the box can still be within 0.08 of the ground, so IsGrounded alone
  // would let a quick second press add a second impulse.
  if (!IsGrounded() || Saltando)
    return;
  if (engine::Rigidbody2D* rb = rigidbody_.Get()) {
    rb->AddImpulse(kArriba * JumpForce);
  } else {
    AvisoPorEscena("PlayerMiniJuego: no Rigidbody2D; the jump has no impulse");
  }
  SoundManager::Reproducir(&SoundManager::SonidoSaltoMiniJuego);
  Saltando = true;
  GetWorld().Instantiate(JumpSound);
  SaltoCount();
}

bool PlayerMiniJuego::IsGrounded() {
  const engine::BoxCollider2D* caja = boxCollider_.Get();
  if (!caja) {
    AvisoPorEscena("PlayerMiniJuego: no BoxCollider2D; the player is never on the ground");
    return false;
  }
  const engine::Bounds2D b = caja->Bounds();
  // The whole box is swept, not a thin ray, so a player with just one edge over a ledge still
  // counts as grounded.
  const auto golpe = GetWorld().GetService<engine::Physics>().BoxCast(
      b.center, b.size, 0, kAbajo, kValores.sondaSuelo, GroundLayer);
  engine::LogDebug("PlayerMiniJuego.IsGrounded: ", golpe ? golpe->object->name : "none");
  return golpe.has_value();
}

engine::Routine PlayerMiniJuego::SaltoCount() {
  co_await engine::Wait(kValores.duracionSalto);
  Saltando = false;
}

}  // namespace caza
