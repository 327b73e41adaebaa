/*
 * Carries a health increment from scene to scene in a class-level float, which outlives the
 * component that updates it. OnFirstFrame changes that float and then copies it to the instance,
 * so whoever reads the copy before this step gets the value it held earlier.
 */
#include "enemies/EnemySaludIncremental.h"

#include "comun/AvisoPorEscena.h"
#include "platform/core/Registry.h"
#include "progress/GameManager.h"

namespace caza {
namespace {

constexpr float kIncrementoPorNivel = 0.5f;

}  // namespace

void EnemySaludIncremental::Describe(engine::ClassBuilder<EnemySaludIncremental>& c) {
  c.Current("enemySaludIncremental", &EnemySaludIncremental::enemySaludIncremental)
      .Field("SaludIncrementalParaEnemy", &EnemySaludIncremental::SaludIncrementalParaEnemy)
      .Field("SaludIncrementalParaEnemyVisible",
             &EnemySaludIncremental::SaludIncrementalParaEnemyVisible);
}

void EnemySaludIncremental::OnCreate() {
  enemySaludIncremental = this;
}

// Without a game manager the scene counts as a level: the increment grows.
void EnemySaludIncremental::OnFirstFrame() {
  const GameManager* gm = Actual(GameManager::gameManager, "EnemySaludIncremental", "GameManager");
  // Two levels started after the menu give 0 + 0.5 + 0.5 = 1.
  if (gm && gm->EsElMenu)
    SaludIncrementalParaEnemy = 0;
  else
    SaludIncrementalParaEnemy += kIncrementoPorNivel;
  SaludIncrementalParaEnemyVisible = SaludIncrementalParaEnemy;
}

}  // namespace caza
