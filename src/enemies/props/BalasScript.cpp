#include "enemies/props/BalasScript.h"

#include "comun/AvisoPorEscena.h"
#include "comun/Etiquetas.h"
#include "enemies/props/RecogidasTabla.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "weapons/WeaponsScript.h"

namespace caza {

void BalasScript::Describe(engine::ClassBuilder<BalasScript>& c) {
  c.Field("SonidoTomarObjeto", &BalasScript::SonidoTomarObjeto);
}

void BalasScript::OnCreate() {
  sprite_ = Object().Get<engine::Sprite>();
}

void BalasScript::OnTriggerBegin(engine::Collider& other) {
  if (other.Object().tag != etiquetas::kPlayer)
    return;
  if (engine::Sprite* s = sprite_.Get())
    s->visible = false;
  if (WeaponsScript* armas = Actual(WeaponsScript::weaponsScript, "BalasScript", "WeaponsScript"))
    armas->RecargarBalas();
  GetWorld().Instantiate(SonidoTomarObjeto);
  Object().Remove(kRecogidas.retiro);
}

}  // namespace caza
