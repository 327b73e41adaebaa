#include "enemies/Instalar.h"

#include <utility>

#include "enemies/ActivadorEnemigosZona.h"
#include "enemies/DianaScript.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySaludIncremental.h"
#include "enemies/HurtPlayer.h"
#include "enemies/props/BalasScript.h"
#include "enemies/props/BarrilScript.h"
#include "enemies/props/BarrilSpawner.h"
#include "enemies/props/BotiquinScript.h"
#include "enemies/props/CoinsScript.h"
#include "enemies/props/DesactivarObjetoScript.h"
#include "enemies/props/GetObjectsInsideARange.h"
#include "enemies/props/PlayerSpawnerScript.h"
#include "enemies/props/ResetPositionObject.h"
#include "platform/core/Registry.h"

namespace caza {

void InstalarEnemigos() {
  static bool instalado = false;
  // The exchange returns the old value and raises the flag in one expression: the first call gets
  // false and goes on, a later one gets true and leaves.
  if (std::exchange(instalado, true))
    return;
  // The name is passed separately from the type, so renaming a class in C++ leaves the name it is
  // registered under unchanged until the string is edited too.
  engine::RegisterClass<DianaScript>("DianaScript", DianaScript::Describe);
  engine::RegisterClass<BarrilScript>("BarrilScript", BarrilScript::Describe);
  engine::RegisterClass<BarrilSpawner>("BarrilSpawner", BarrilSpawner::Describe);
  engine::RegisterClass<PlayerSpawnerScript>("PlayerSpawnerScript", PlayerSpawnerScript::Describe);
  engine::RegisterClass<ResetPositionObject>("ResetPositionObject", ResetPositionObject::Describe);
  // Describe is handed over as a function and not called here.
  engine::RegisterClass<DesactivarObjetoScript>("DesactivarObjetoScript",
                                                DesactivarObjetoScript::Describe);
  engine::RegisterClass<GetObjectsInsideARange>("GetObjectsInsideARange",
                                                GetObjectsInsideARange::Describe);
  engine::RegisterClass<CoinsScript>("CoinsScript", CoinsScript::Describe);
  engine::RegisterClass<BalasScript>("BalasScript", BalasScript::Describe);
  engine::RegisterClass<BotiquinScript>("BotiquinScript", BotiquinScript::Describe);
  engine::RegisterClass<EnemyController>("EnemyController", EnemyController::Describe);
  engine::RegisterClass<EnemySaludIncremental>("EnemySaludIncremental",
                                               EnemySaludIncremental::Describe);
  engine::RegisterClass<HurtPlayer>("HurtPlayer", HurtPlayer::Describe);
  engine::RegisterClass<ActivadorEnemigosZona>("ActivadorEnemigosZona",
                                               ActivadorEnemigosZona::Describe);
}

}  // namespace caza
