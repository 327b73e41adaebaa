#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace caza {

/// The enemies' health increment: 0.5 more for every level started since the menu, back to 0 in
/// the menu. One per scene with enemies (and one in the menu), made before every enemy.
class EnemySaludIncremental : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<EnemySaludIncremental>& c);

  // Class-level.
  static inline engine::Handle<EnemySaludIncremental> enemySaludIncremental;
  static inline float SaludIncrementalParaEnemy = 0;

  /// This scene's copy of the increment, which its enemies add.
  float SaludIncrementalParaEnemyVisible = 0;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace caza
