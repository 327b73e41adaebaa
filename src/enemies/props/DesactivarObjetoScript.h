#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace caza {

/// Removes its own object `Tiempo` seconds of game time after its first frame.
class DesactivarObjetoScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<DesactivarObjetoScript>& c);

  float Tiempo = 0;  ///< Seconds (scene data).

 protected:
  void OnFirstFrame() override;
};

}  // namespace caza
