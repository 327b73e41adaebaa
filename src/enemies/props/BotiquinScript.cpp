#include "enemies/props/BotiquinScript.h"

#include "comun/Etiquetas.h"
#include "comun/Mensajes.h"
#include "enemies/props/RecogidasTabla.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace caza {

void BotiquinScript::Describe(engine::ClassBuilder<BotiquinScript>& c) {
  c.Field("CantidadParaRecuperar", &BotiquinScript::CantidadParaRecuperar)
      .Field("SonidoTomarObjeto", &BotiquinScript::SonidoTomarObjeto);
}

void BotiquinScript::OnCreate() {
  sprite_ = Object().Get<engine::Sprite>();
}

// The heal goes to the touching object alone: a collider on a child of the player, away from
// the controller, heals nobody.
void BotiquinScript::OnTriggerBegin(engine::Collider& other) {
  if (other.Object().tag != etiquetas::kPlayer)
    return;
  if (engine::Sprite* s = sprite_.Get())
    s->visible = false;
  other.Object().Send(mensajes::kRecuperaSalud, CantidadParaRecuperar);
  GetWorld().Instantiate(SonidoTomarObjeto);
  Object().Remove(kRecogidas.retiro);
}

}  // namespace caza
