#pragma once
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/ui/Ui.h"

namespace caza {

/// The first level's three hints, one at a time: how to move, how to fire, and what the
/// computers are for. Each stays until the player does what it says or for a few seconds, and is
/// then kept as seen in the preferences file, so it never shows again. A hint takes no touch and
/// stops nothing: the game runs under it.
class PistasNivel : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<PistasNivel>& c);

  // Scene data.
  engine::ObjectHandle Cartel;  ///< The hint's plate, shown while a hint is up.
  engine::Handle<engine::UiText> TextoPista;
  engine::Handle<engine::UiJoystick> Joystick;
  engine::Handle<engine::UiButton> BotonDisparar;

  /// The hint on screen: 0 for none, else its place in the order, from 1.
  int32_t PistaActual = 0;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  engine::Routine Secuencia();
  void Mostrar(int32_t numero);
  /// Fits the plate to the band of the top edge that the HUD's corners leave free, or of the
  /// bottom edge when the top one would cover the player.
  void Ajustar();
  bool CubreAlJugador(const engine::UiRect& r, engine::Vec2 pantalla, float escala) const;
};

}  // namespace caza
