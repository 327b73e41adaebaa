/*
 * Moves the player by writing its position each frame for as long as Quieto is false. CambiarSalto
 * turns it round and sets it going; SueloMiniJuego2Script sets Quieto when it enters a floor.
 */
#include "minigames/PlayerMiniJuego2.h"

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace caza {
namespace {

constexpr float kVelocidadTrasPulsar = 8.0f;  // world units per second after every press
constexpr engine::Vec3 kAbajo{0, -1, 0};
constexpr engine::Vec3 kArriba{0, 1, 0};

}  // namespace

void PlayerMiniJuego2::Describe(engine::ClassBuilder<PlayerMiniJuego2>& c) {
  c.Field("GroundLayer", &PlayerMiniJuego2::GroundLayer)
      .Field("Saltando", &PlayerMiniJuego2::Saltando)
      .Field("Velocidad", &PlayerMiniJuego2::Velocidad)
      .Field("ArribaAbajo", &PlayerMiniJuego2::ArribaAbajo)
      .Field("Quieto", &PlayerMiniJuego2::Quieto)
      .Field("SonidoSalto", &PlayerMiniJuego2::SonidoSalto)
      .Operation("CambiarSalto", &PlayerMiniJuego2::CambiarSalto);
}

void PlayerMiniJuego2::OnCreate() {
  boxCollider_ = Object().Get<engine::BoxCollider2D>();
  rigidbody_ = Object().Get<engine::Rigidbody2D>();
}

void PlayerMiniJuego2::OnFrame() {
  if (Quieto)
    return;
  const engine::Vec3 sentido = ArribaAbajo ? kAbajo : kArriba;
  // DeltaTime makes the speed independent of the frame rate: at 8 units per second, a 0.02 s frame
  // moves it 0.16.
  Object().SetPosition(Object().Position() + sentido * (Velocidad * GetWorld().DeltaTime()));
}

void PlayerMiniJuego2::CambiarSalto() {
  Velocidad = kVelocidadTrasPulsar;
  Quieto = false;
  // A player that landed going down has ArribaAbajo true, so toggling it sends it up, away from
  // that floor.
  ArribaAbajo = !ArribaAbajo;
  GetWorld().Instantiate(SonidoSalto);
}

}  // namespace caza
