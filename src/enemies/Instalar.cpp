#include "enemies/Instalar.h"

#include <utility>

#include "enemies/ActivadorEnemigosZona.h"
#include "enemies/DianaScript.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySaludIncremental.h"
#include "enemies/HurtPlayer.h"
#include "enemies/MonedaSencilla.h"
#include "platform/core/Registry.h"

namespace caza {

void InstalarEnemigos() {
  static bool instalado = false;
  if (std::exchange(instalado, true))
    return;
  engine::RegisterClass<DianaScript>("DianaScript", DianaScript::Describe);
  engine::RegisterClass<EnemyController>("EnemyController", EnemyController::Describe);
  engine::RegisterClass<EnemySaludIncremental>("EnemySaludIncremental",
                                               EnemySaludIncremental::Describe);
  engine::RegisterClass<HurtPlayer>("HurtPlayer", HurtPlayer::Describe);
  engine::RegisterClass<ActivadorEnemigosZona>("ActivadorEnemigosZona",
                                               ActivadorEnemigosZona::Describe);
  engine::RegisterClass<MonedaSencilla>("MonedaSencilla", MonedaSencilla::Describe);
}

}  // namespace caza
