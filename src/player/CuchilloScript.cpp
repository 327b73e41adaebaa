#include "player/CuchilloScript.h"

#include "comun/Etiquetas.h"
#include "comun/Mensajes.h"
#include "comun/Sacudida.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace caza {
void CuchilloScript::Describe(engine::ClassBuilder<CuchilloScript>& c) {
  c.Field("DanoCuchillo", &CuchilloScript::DanoCuchillo)
      .Operation("Desactiva", &CuchilloScript::Desactiva);
}

void CuchilloScript::Desactiva() {
  // Switches off the whole object, not just this component.
  Object().SetActive(false);
}

void CuchilloScript::OnTriggerBegin(engine::Collider& other) {
  if (other.Object().tag != etiquetas::kEnemy)
    return;
  other.Object().Send(mensajes::kDanoEnemy, DanoCuchillo);
  PedirSacudida("CuchilloScript");
}

}  // namespace caza
