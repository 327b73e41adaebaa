#pragma once
#include <array>
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "weapons/ArmasTabla.h"

namespace caza {

/// The weapon wheel: one button per weapon; buttons 2 to 5 stay locked under their overlays
/// until the weapon shop reports the weapon bought.
class RuedaDeArmasScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<RuedaDeArmasScript>& c);

  static inline engine::Handle<RuedaDeArmasScript> ruedaDeArmasScript;

  // Scene data, per weapon in weapon order: the wheel's buttons and their lock overlays (the
  // revolver's is never used). The members named after the slots are views of these.
  std::array<engine::ObjectHandle, kNumeroDeArmas> Casillas;
  std::array<engine::ObjectHandle, kNumeroDeArmas> Bloqueos;
  engine::ObjectHandle& Arma1 = Casillas[0];
  engine::ObjectHandle& Arma2 = Casillas[1];
  engine::ObjectHandle& Arma3 = Casillas[2];
  engine::ObjectHandle& Arma4 = Casillas[3];
  engine::ObjectHandle& Arma5 = Casillas[4];
  engine::ObjectHandle& Arma2Bloqueada = Bloqueos[1];
  engine::ObjectHandle& Arma3Bloqueada = Bloqueos[2];
  engine::ObjectHandle& Arma4Bloqueada = Bloqueos[3];
  engine::ObjectHandle& Arma5Bloqueada = Bloqueos[4];

  /// Unlocks weapon 2 to 5 in the wheel; any other number changes nothing.
  void VerificarArmasCompradas(int32_t Numero);

 protected:
  void OnCreate() override;
};

inline engine::ObjectHandle& operator->*(RuedaDeArmasScript* r,
                                         ElementoDeArma<RuedaDeArmasScript, 0> e) {
  return r->Casillas[e.indice];
}
inline engine::ObjectHandle& operator->*(RuedaDeArmasScript* r,
                                         ElementoDeArma<RuedaDeArmasScript, 1> e) {
  return r->Bloqueos[e.indice];
}

}  // namespace caza
