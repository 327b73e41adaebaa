#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"

namespace caza {

/// An enemy: asleep until woken by its zone or a hit, then walking after its path agent's target
/// and facing the way it goes; slowed for a moment by every hit, killed by enough damage, then it
/// drops its coins and is parked far away.
class EnemyController : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<EnemyController>& c);

  // Scene data.
  float Salud = 0;
  int32_t DanoParaPlayer = 0;
  bool PuedeCaminar = false;
  float VelocidadAlDano = 0;
  engine::ObjectHandle HurtPlayer;
  engine::ObjectHandle PackCoins;
  engine::TemplateRef DeathSound = nullptr;
  std::vector<engine::TemplateRef> HurtSound;

  /// Receiver of "DanoEnemy", asleep or awake.
  void DanoEnemy(float ValorDano);

  /// Timed routines; each call starts one.
  engine::Routine HurtTime();
  engine::Routine DesactivarEnemy();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Morir();
  void Herido();
  void SonidoDeHerida();
  void AgenteVelocidad(float velocidad);
  void Animacion(const char* trigger);

  engine::Handle<EnemyController> _enemyController;
  engine::Handle<engine::PathAgent> agent;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::BoxCollider2D> boxCollider;
};

}  // namespace caza
