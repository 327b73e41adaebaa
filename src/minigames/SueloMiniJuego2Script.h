#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"

namespace caza {

/// A floor trigger of the flip mini-game: the player that enters it stands still there.
class SueloMiniJuego2Script : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<SueloMiniJuego2Script>& c);

 protected:
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace caza
