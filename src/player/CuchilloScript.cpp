/*
 * Answers a trigger contact with an object tagged Enemy by sending it DanoEnemy with the
 * DanoCuchillo value, then calling PedirSacudida.
 */
#include "player/CuchilloScript.h"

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
  if (other.Object().tag != "Enemy")
    return;
  other.Object().Send("DanoEnemy", DanoCuchillo);
  PedirSacudida("CuchilloScript");
}

}  // namespace caza
