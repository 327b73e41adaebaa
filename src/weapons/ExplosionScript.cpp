#include "weapons/ExplosionScript.h"

#include "comun/AvisoPorEscena.h"
#include "comun/Etiquetas.h"
#include "comun/Mensajes.h"
#include "comun/Sacudida.h"
#include "weapons/EnemyBulletScript.h"

namespace caza {
namespace {

constexpr double kVidaTrasTocar = 0.5;  // seconds the zone lasts once it has touched an enemy

}  // namespace

void ExplosionScript::Describe(engine::ClassBuilder<ExplosionScript>& c) {
  c.Field("Padre", &ExplosionScript::Padre).Operation("ActivarZona", &ExplosionScript::ActivarZona);
}

void ExplosionScript::ActivarZona() {
  if (engine::Collider* zona = Object().Get<engine::Collider>())
    zona->SetEnabled(true);
}

void ExplosionScript::OnTriggerBegin(engine::Collider& other) {
  engine::GameObject& otro = other.Object();
  if (otro.tag != etiquetas::kEnemy)
    return;
  engine::GameObject* padre = Padre.Get();
  const EnemyBulletScript* proyectil = padre ? padre->Get<EnemyBulletScript>() : nullptr;
  if (!proyectil) {
    AvisoPorEscena("ExplosionScript: Padre has no EnemyBulletScript; no damage dealt");
    return;
  }
  otro.Send(mensajes::kDanoEnemy, proyectil->Dano);
  PedirSacudida("ExplosionScript");
  Object().Remove(kVidaTrasTocar);
}

}  // namespace caza
