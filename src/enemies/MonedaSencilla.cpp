/*
 * Pays for a coin when the player touches it, then plays its sound and removes it.
 */
#include "enemies/MonedaSencilla.h"

#include "comun/AvisoPorEscena.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "progress/GameManager.h"

namespace caza {

void MonedaSencilla::Describe(engine::ClassBuilder<MonedaSencilla>& c) {
  c.Field("Cantidad", &MonedaSencilla::Cantidad).Field("CoinSound", &MonedaSencilla::CoinSound);
}

void MonedaSencilla::OnTriggerBegin(engine::Collider& other) {
  // The Removed check keeps a further contact, arriving once removal has been asked for, from
  // paying again.
  if (other.Object().tag != "Player" || Object().Removed())
    return;
  // Without a game manager nothing is paid, but the sound and the removal still follow.
  if (GameManager* gm = Actual(GameManager::gameManager, "MonedaSencilla", "GameManager"))
    gm->SumarMonedas(Cantidad);
  GetWorld().Instantiate(CoinSound);
  Object().Remove();
}

}  // namespace caza
