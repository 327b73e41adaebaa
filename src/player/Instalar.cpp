/*
 * Registers the three player components with the engine, each under its class name and with its
 * own Describe; the static flag is set before the first registration, so later calls return at
 * once.
 */
#include "player/Instalar.h"

#include <utility>

#include "platform/core/Registry.h"
#include "player/CuchilloScript.h"
#include "player/PlayerController.h"
#include "player/SkinSigueCuerpo.h"

namespace caza {

void InstalarJugador() {
  static bool instalado = false;
  if (std::exchange(instalado, true))
    return;
  engine::RegisterClass<CuchilloScript>("CuchilloScript", CuchilloScript::Describe);
  engine::RegisterClass<PlayerController>("PlayerController", PlayerController::Describe);
  engine::RegisterClass<SkinSigueCuerpo>("SkinSigueCuerpo", SkinSigueCuerpo::Describe);
}

}  // namespace caza
