#pragma once
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace caza {

/// The weapon wheel: one button per weapon; buttons 2 to 5 stay locked under their overlays
/// until the weapon shop reports the weapon bought.
class RuedaDeArmasScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<RuedaDeArmasScript>& c);

  static inline engine::Handle<RuedaDeArmasScript> ruedaDeArmasScript;

  // Scene data: the wheel's buttons and the lock overlays of weapons 2 to 5.
  engine::ObjectHandle Arma1, Arma2, Arma3, Arma4, Arma5;
  engine::ObjectHandle Arma2Bloqueada, Arma3Bloqueada, Arma4Bloqueada, Arma5Bloqueada;

  /// Unlocks weapon 2 to 5 in the wheel; any other number changes nothing.
  void VerificarArmasCompradas(int32_t Numero);

 protected:
  void OnCreate() override;
};

}  // namespace caza
