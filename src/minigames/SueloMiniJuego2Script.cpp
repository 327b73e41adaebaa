#include "minigames/SueloMiniJuego2Script.h"

#include "comun/AvisoPorEscena.h"
#include "comun/Etiquetas.h"
#include "minigames/PlayerMiniJuego2.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"

namespace caza {

void SueloMiniJuego2Script::Describe(engine::ClassBuilder<SueloMiniJuego2Script>&) {}

void SueloMiniJuego2Script::OnTriggerBegin(engine::Collider& other) {
  if (other.Object().tag != etiquetas::kPlayer)
    return;
  if (PlayerMiniJuego2* jugador = other.Object().Get<PlayerMiniJuego2>()) {
    jugador->Quieto = true;
  } else {
    AvisoPorEscena("SueloMiniJuego2Script: " + other.Object().name + " has no PlayerMiniJuego2");
  }
}

}  // namespace caza
