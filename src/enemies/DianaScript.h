#pragma once
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"

namespace caza {

/// A practice target standing in for the enemies: it takes "DanoEnemy", counts the hits, and
/// flashes its sprite for a moment at each one. It may drift back and forth at a steady speed.
class DianaScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<DianaScript>& c);

  int32_t Impactos = 0;    ///< "DanoEnemy" messages taken.
  float DanoRecibido = 0;  ///< Their damage, added up.
  float UltimoDano = 0;
  engine::Vec2 Velocidad;  ///< World units per second (scene data).
  float Recorrido = 0;     ///< How far it drifts before turning back, world units; 0 never turns.
  engine::Color ColorNormal;
  engine::Color ColorGolpe{1, 0.25f, 0.25f, 1};

  /// Receiver of "DanoEnemy".
  void DanoEnemy(float Dano);

 protected:
  void OnFrame() override;

 private:
  engine::Routine Destello();
  float recorrido_ = 0;  // distance drifted since the last turn
};

}  // namespace caza
