#pragma once
#include <vector>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "weapons/Proyectiles.h"

namespace caza {

/// A projectile of the player's weapons: a plain bullet, a shotgun shell, a rocket or a grenade,
/// flying aimed (toward where the target stood) or straight (along `direction`).
class EnemyBulletScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<EnemyBulletScript>& c);

  // Scene data, and what the weapon system sets on a fresh copy.
  float Dano = 0;
  engine::ObjectHandle Enemy;
  engine::ObjectHandle EfectoDisapro;
  engine::TemplateRef Sonido = nullptr;
  float Speed = 0;
  engine::Vec2 direction;
  bool SinObtetivo = false;
  /// What kind of projectile this is; the fields EsEscopeta, EsBazooka and EsGrenadeLuncher are
  /// views of it.
  TipoProyectil tipo = TipoProyectil::Bala;
  engine::TemplateRef SonidoExplosion = nullptr;
  std::vector<engine::ObjectHandle> BalasEscopeta;

  /// Starts one more shell routine.
  void DesapareceEscopeta();
  /// Fires "Choca" on pellets 0 to 5.
  void ChocaBulletsEscopeta();

  /// Timed routines; each call starts one.
  engine::Routine TiempoDesapareceEscopeta();
  engine::Routine TiempoExplota();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnTriggerBegin(engine::Collider& other) override;

 private:
  void Reaccionar(const Reaccion& r, engine::GameObject& otro, bool esEnemigo);
  void Disparo(const char* trigger);
  void Perdigones(const char* trigger);
  void Detener();
  void Pegarse(engine::GameObject& to);
  void Explosion() const;

  engine::Handle<engine::Rigidbody2D> cuerpo_;
  engine::Handle<engine::Animator> animator_;
  engine::Handle<engine::BoxCollider2D> boxCollider_;
  engine::Handle<engine::Rigidbody2D> rb;
  bool CountExplo = false;
};

}  // namespace caza
