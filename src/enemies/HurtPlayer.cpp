#include "enemies/HurtPlayer.h"

#include "comun/AvisoPorEscena.h"
#include "comun/Etiquetas.h"
#include "comun/Mensajes.h"
#include "enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace caza {

void HurtPlayer::Describe(engine::ClassBuilder<HurtPlayer>& c) {
  c.Field("Enemy", &HurtPlayer::Enemy);
}

void HurtPlayer::OnTriggerBegin(engine::Collider& other) {
  engine::GameObject& otro = other.Object();
  if (otro.tag != etiquetas::kPlayer)
    return;
  const engine::GameObject* enemigo = Enemy.Get();
  const EnemyController* ec = enemigo ? enemigo->Get<EnemyController>() : nullptr;
  if (!ec) {
    AvisoPorEscena("HurtPlayer on " + Object().name + ": no enemy set; the touch deals nothing");
    return;
  }
  otro.SendUpwards(mensajes::kDanoPlayer, ec->DanoParaPlayer);
}

}  // namespace caza
