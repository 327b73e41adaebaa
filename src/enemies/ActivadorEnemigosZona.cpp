#include "enemies/ActivadorEnemigosZona.h"

#include "comun/Etiquetas.h"
#include "enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/nav/PathAgent.h"

namespace caza {

void ActivadorEnemigosZona::Describe(engine::ClassBuilder<ActivadorEnemigosZona>& c) {
  c.Field("Enemigos", &ActivadorEnemigosZona::Enemigos);
}

// Parked enemies are inactive and skipped; the zone goes either way.
void ActivadorEnemigosZona::OnTriggerBegin(engine::Collider& other) {
  if (other.Object().tag != etiquetas::kPlayer)
    return;
  for (const engine::ObjectHandle& h : Enemigos) {
    engine::GameObject* enemigo = h.Get();
    if (!enemigo || !enemigo->ActiveInScene())
      continue;
    EnemyController* ec = enemigo->Get<EnemyController>();
    if (ec) {
      ec->SetEnabled(true);
      ec->PuedeCaminar = true;
    }
    if (engine::PathAgent* agente = enemigo->Get<engine::PathAgent>())
      agente->SetEnabled(true);
  }
  Object().SetActive(false);
}

}  // namespace caza
