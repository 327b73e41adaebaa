#include "enemies/EnemyController.h"

#include <algorithm>
#include <string>

#include "comun/AvisoPorEscena.h"
#include "comun/Mensajes.h"
#include "enemies/EnemySaludIncremental.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "weapons/WeaponsScript.h"

namespace caza {
namespace {

struct Valores {
  float zonaMuerta;           ///< Horizontal desired speed at or beyond which the facing changes.
  float pasoVelocidad;        ///< VelocidadAlDano rises this much per hit that does not kill.
  float velocidadMaxima;      ///< Upper limit of VelocidadAlDano.
  double recuperacion;        ///< Seconds a hit slows the enemy.
  float velocidadNormal;      ///< Agent speed after each recovery.
  double hastaMonedas;        ///< Seconds from death to the coins.
  double hastaAparcar;        ///< Seconds from the coins to the parking.
  engine::Vec3 aparcamiento;  ///< Where dead enemies wait out the scene, out of weapon range.
};
constexpr Valores kValores{
    .zonaMuerta = 0.01f,
    .pasoVelocidad = 0.2f,
    .velocidadMaxima = 1.8f,
    .recuperacion = 0.4,
    .velocidadNormal = 2.0f,
    .hastaMonedas = 0.5,
    .hastaAparcar = 0.5,
    .aparcamiento = {-17.4f, 33.4f, 0},
};
constexpr const char* kQuien = "EnemyController";

}  // namespace

void EnemyController::Describe(engine::ClassBuilder<EnemyController>& c) {
  c.Field("Salud", &EnemyController::Salud)
      .Field("DanoParaPlayer", &EnemyController::DanoParaPlayer)
      .Field("PuedeCaminar", &EnemyController::PuedeCaminar)
      .Field("VelocidadAlDano", &EnemyController::VelocidadAlDano)
      .Field("HurtPlayer", &EnemyController::HurtPlayer)
      .Field("PackCoins", &EnemyController::PackCoins)
      .Field("DeathSound", &EnemyController::DeathSound)
      .Field("HurtSound", &EnemyController::HurtSound)
      .Field("_enemyController", &EnemyController::_enemyController)
      .Field("agent", &EnemyController::agent)
      .Field("animator", &EnemyController::animator)
      .Field("boxCollider", &EnemyController::boxCollider)
      .View<bool>(
          "enabled", [](const EnemyController& e) { return e.Enabled(); },
          [](EnemyController& e, bool on) { e.SetEnabled(on); })
      .Message(mensajes::kDanoEnemy, &EnemyController::DanoEnemy);
}

void EnemyController::OnCreate() {
  _enemyController = this;
  agent = Object().Get<engine::PathAgent>();
  animator = Object().Get<engine::Animator>();
  boxCollider = Object().Get<engine::BoxCollider2D>();
}

// Runs when the enemy is first switched on: at the start for an enemy placed awake, when woken
// for one placed asleep; either way this level's increment is the one added.
void EnemyController::OnFirstFrame() {
  if (const EnemySaludIncremental* inc =
          Actual(EnemySaludIncremental::enemySaludIncremental, kQuien, "EnemySaludIncremental"))
    Salud += inc->SaludIncrementalParaEnemyVisible;
}

void EnemyController::OnFrame() {
  if (PuedeCaminar) {
    if (engine::Animator* a = animator.Get())
      a->SetBool("Walk", true);
  }
  const engine::PathAgent* a = agent.Get();
  const float x = a ? a->DesiredVelocity().x : 0.0f;
  if (x >= kValores.zonaMuerta)
    Object().SetLocalScale({1, 1, 1});
  else if (x <= -kValores.zonaMuerta)
    Object().SetLocalScale({-1, 1, 1});
}

void EnemyController::DanoEnemy(float ValorDano) {
  Salud -= ValorDano;
  if (Salud <= 0)
    Morir();
  else
    Herido();
}

void EnemyController::Morir() {
  Salud = 0;
  PuedeCaminar = false;
  AgenteVelocidad(0);
  Animacion("Death");
  GetWorld().Instantiate(DeathSound);
  if (engine::BoxCollider2D* box = boxCollider.Get())
    box->SetEnabled(false);
  if (engine::GameObject* contacto = HurtPlayer.Get())
    contacto->SetActive(false);
  StopAllRoutines();
  DesactivarEnemy();
}

void EnemyController::Herido() {
  PuedeCaminar = false;
  AgenteVelocidad(VelocidadAlDano);
  VelocidadAlDano = std::min(VelocidadAlDano + kValores.pasoVelocidad, kValores.velocidadMaxima);
  Animacion("Hurt");
  SonidoDeHerida();
  HurtTime();
}

// The first entry is never picked. A list too short to pick from plays nothing rather than
// reading past its end.
void EnemyController::SonidoDeHerida() {
  const int n = static_cast<int>(HurtSound.size());
  if (n < 2) {
    AvisoPorEscena(std::string(kQuien) + " on " + Object().name + ": HurtSound holds " +
                   std::to_string(n) + " of the two or more sounds it needs; no hurt sound");
    return;
  }
  GetWorld().Instantiate(HurtSound[static_cast<size_t>(engine::Random::Range(1, n))]);
}

engine::Routine EnemyController::HurtTime() {
  co_await engine::Wait(kValores.recuperacion);
  if (!PuedeCaminar) {
    if (EnemyController* propio = _enemyController.Get())
      propio->SetEnabled(true);
    PuedeCaminar = true;
    if (engine::PathAgent* a = agent.Get())
      a->SetEnabled(true);
  }
  if (engine::Animator* a = animator.Get())
    a->SetBool("Walk", true);
  AgenteVelocidad(kValores.velocidadNormal);
}

engine::Routine EnemyController::DesactivarEnemy() {
  co_await engine::Wait(kValores.hastaMonedas);
  if (engine::GameObject* monedas = PackCoins.Get()) {
    monedas->SetActive(true);
    monedas->SetParent(nullptr);
  }
  co_await engine::Wait(kValores.hastaAparcar);
  Object().SetPosition(kValores.aparcamiento);
  Object().SetActive(false);
  if (WeaponsScript* armas = Actual(WeaponsScript::weaponsScript, kQuien, "WeaponsScript"))
    armas->TargetTransform.Reset();
}

void EnemyController::AgenteVelocidad(float velocidad) {
  if (engine::PathAgent* a = agent.Get())
    a->maxSpeed = velocidad;
}

void EnemyController::Animacion(const char* trigger) {
  if (engine::Animator* a = animator.Get())
    a->SetTrigger(trigger);
}

}  // namespace caza
