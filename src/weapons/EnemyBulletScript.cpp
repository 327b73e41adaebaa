#include "weapons/EnemyBulletScript.h"

#include <cmath>

#include "comun/Apuntado.h"
#include "comun/AvisoPorEscena.h"
#include "comun/Etiquetas.h"
#include "comun/Mensajes.h"
#include "comun/Sacudida.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace caza {
namespace {

struct Vidas {
  double proyectil;  ///< Every projectile goes this long after its first frame.
  double fogonazo;   ///< The muzzle flash, on its own.
  double mecha;      ///< A grenade's fuse after its first contact.
};
constexpr Vidas kVida{3.0, 2.0, 1.0};

// The shell's routine: a first wait, then three speed reductions each followed by a wait; the
// pellets fade with the third.
constexpr double kPasosEscopeta[] = {0.3, 0.1, 0.2, 0.3};
struct Frenado {
  float minimo;
  float maximo;
};
constexpr Frenado kFrenado{1.1f, 1.9f};
constexpr size_t kPerdigones = 6;
constexpr engine::Vec3 kEscalaExplosion{1.5f, 1.5f, 0};
constexpr const char* kQuien = "EnemyBulletScript";

// The kind flags of scene data: setting one makes the projectile that kind, clearing the one it
// is makes it a plain bullet.
template <TipoProyectil T>
bool EsDeTipo(const EnemyBulletScript& b) {
  return b.tipo == T;
}
// Clearing a flag of another kind changes nothing: on a rocket, false for EsEscopeta leaves
// Cohete. One true flag among false ones thus wins in whatever order they are set.
template <TipoProyectil T>
void PonerTipo(EnemyBulletScript& b, bool valor) {
  if (valor)
    b.tipo = T;
  else if (b.tipo == T)
    b.tipo = TipoProyectil::Bala;
}

}  // namespace

void EnemyBulletScript::OnCreate() {
  cuerpo_ = Object().Get<engine::Rigidbody2D>();
  animator_ = Object().Get<engine::Animator>();
  boxCollider_ = Object().Get<engine::BoxCollider2D>();
}

void EnemyBulletScript::OnFirstFrame() {
  GetWorld().Instantiate(Sonido);
  engine::Vec2 vuelo;
  if (SinObtetivo) {
    vuelo = direction;
  } else {
    rb = Object().Get<engine::Rigidbody2D>();
    // The target's place now: the shot flies straight there and on, without following it.
    if (engine::GameObject* enemigo = Enemy.Get())
      vuelo = enemigo->Position().XY() - Object().Position().XY();
    if (engine::Rigidbody2D* r = rb.Get())
      r->SetVelocity(Unitario(vuelo) * Speed);
  }
  // The angle is that of the reversed flight: a shot going up, (0, 1), becomes (0, -1) and turns
  // to -90 degrees.
  const engine::Vec2 xy = vuelo * -1.0f;
  Object().SetRotation(std::atan2(xy.y, xy.x) / engine::kDegToRad);

  engine::GameObject* fogonazo = EfectoDisapro.Get();
  // Once detached, the flash stays behind instead of flying along, and it needs its own removal
  // below.
  if (fogonazo) {
    fogonazo->SetActive(true);
    fogonazo->SetParent(nullptr);
  }
  if (tipo == TipoProyectil::Escopeta)
    TiempoDesapareceEscopeta();
  Object().Remove(kVida.proyectil);
  if (fogonazo)
    fogonazo->Remove(kVida.fogonazo);
}

void EnemyBulletScript::OnPhysicsStep() {
  if (!SinObtetivo)
    return;
  // Rewriting the velocity from Speed lets the shell's slowdowns and the stop on impact reach a
  // straight shot at the next step.
  if (engine::Rigidbody2D* r = cuerpo_.Get())
    r->SetVelocity(Unitario(direction) * Speed);
}

// An untouched shell lasts 0.3 + 0.1 + 0.2 + 0.3 = 0.9 seconds, well under the general limit of 3.
// Each cut takes 1.1 to 1.9 off, so a Speed of 9 ends between 3.3 and 5.7.
engine::Routine EnemyBulletScript::TiempoDesapareceEscopeta() {
  co_await engine::Wait(kPasosEscopeta[0]);
  Speed -= engine::Random::Range(kFrenado.minimo, kFrenado.maximo);
  co_await engine::Wait(kPasosEscopeta[1]);
  Speed -= engine::Random::Range(kFrenado.minimo, kFrenado.maximo);
  co_await engine::Wait(kPasosEscopeta[2]);
  Speed -= engine::Random::Range(kFrenado.minimo, kFrenado.maximo);
  Perdigones("Desaparece");
  co_await engine::Wait(kPasosEscopeta[3]);
  Object().Remove();
}

void EnemyBulletScript::DesapareceEscopeta() {
  TiempoDesapareceEscopeta();
}

void EnemyBulletScript::ChocaBulletsEscopeta() {
  Perdigones("Choca");
}

void EnemyBulletScript::Perdigones(const char* trigger) {
  // A short list is reported but still used: with four pellets, those four get the trigger.
  if (BalasEscopeta.size() < kPerdigones) {
    AvisoPorEscena("EnemyBulletScript: a shell needs six pellets in BalasEscopeta");
  }
  for (size_t i = 0; i < kPerdigones && i < BalasEscopeta.size(); ++i) {
    engine::GameObject* perdigon = BalasEscopeta[i].Get();
    if (engine::Animator* a = perdigon ? perdigon->Get<engine::Animator>() : nullptr)
      a->SetTrigger(trigger);
  }
}

void EnemyBulletScript::Disparo(const char* trigger) {
  if (engine::Animator* a = animator_.Get())
    a->SetTrigger(trigger);
}

void EnemyBulletScript::Detener() {
  Speed = 0;
  if (engine::BoxCollider2D* box = boxCollider_.Get())
    box->SetEnabled(false);
}

// As a child of what it hit, the projectile moves along with it while the fuse burns.
void EnemyBulletScript::Pegarse(engine::GameObject& to) {
  Detener();
  Object().SetParent(&to);
  TiempoExplota();
}

void EnemyBulletScript::Explosion() const {
  // Sound only; the blast's damage is sent by ExplosionScript.
  GetWorld().Instantiate(SonidoExplosion);
}

// The two tags are tested one after the other; anything else is ignored.
void EnemyBulletScript::OnTriggerBegin(engine::Collider& other) {
  engine::GameObject& otro = other.Object();
  const ReaccionesDeProyectil& reacciones = ReaccionesDe(tipo);
  if (otro.tag == etiquetas::kEnemy)
    Reaccionar(reacciones.alEnemigo, otro, true);
  if (otro.tag == etiquetas::kGround)
    Reaccionar(reacciones.alSuelo, otro, false);
}

void EnemyBulletScript::Reaccionar(const Reaccion& r, engine::GameObject& otro, bool esEnemigo) {
  if (!SinObtetivo && rb)
    rb->SetVelocity({0, 0});
  if (r.sePega)
    Pegarse(otro);
  if (r.dana && esEnemigo)
    otro.Send(mensajes::kDanoEnemy, Dano);
  if (r.choca) {
    Detener();
    Disparo("Choca");
  }
  if (r.explota) {
    PedirSacudida(kQuien);
    Explosion();
  }
  if (r.perdigones) {
    StopAllRoutines();
    ChocaBulletsEscopeta();
  }
}

// The flag is tested after the wait: if two fuses run, the first to end explodes and the second
// quits. Removal is left to the timer set in OnFirstFrame.
engine::Routine EnemyBulletScript::TiempoExplota() {
  co_await engine::Wait(kVida.mecha);
  if (CountExplo)
    co_return;
  Disparo("ChocaExplota");
  Object().SetLocalScale(kEscalaExplosion);
  Explosion();
  CountExplo = true;
}

void EnemyBulletScript::Describe(engine::ClassBuilder<EnemyBulletScript>& c) {
  c.Field("Dano", &EnemyBulletScript::Dano)
      .Field("Enemy", &EnemyBulletScript::Enemy)
      .Field("EfectoDisapro", &EnemyBulletScript::EfectoDisapro)
      .Field("Sonido", &EnemyBulletScript::Sonido)
      .Field("rb", &EnemyBulletScript::rb)
      .Field("Speed", &EnemyBulletScript::Speed)
      .Field("direction", &EnemyBulletScript::direction)
      .Field("SinObtetivo", &EnemyBulletScript::SinObtetivo)
      .View<bool>("EsEscopeta", EsDeTipo<TipoProyectil::Escopeta>,
                  PonerTipo<TipoProyectil::Escopeta>)
      .View<bool>("EsBazooka", EsDeTipo<TipoProyectil::Cohete>, PonerTipo<TipoProyectil::Cohete>)
      .View<bool>("EsGrenadeLuncher", EsDeTipo<TipoProyectil::Granada>,
                  PonerTipo<TipoProyectil::Granada>)
      .Field("SonidoExplosion", &EnemyBulletScript::SonidoExplosion)
      .Field("BalasEscopeta", &EnemyBulletScript::BalasEscopeta)
      .Field("CountExplo", &EnemyBulletScript::CountExplo)
      .Operation("DesapareceEscopeta", &EnemyBulletScript::DesapareceEscopeta)
      .Operation("ChocaBulletsEscopeta", &EnemyBulletScript::ChocaBulletsEscopeta);
}

}  // namespace caza
