#pragma once
// What the weapons ask of the one who carries them, without knowing the player, who is built on
// the weapons: PlayerController answers it, and the weapons reach it as the current player.
#include <string_view>

#include "comun/AvisoPorEscena.h"

namespace caza {

class Portador {
 public:
  /// The class whose current instance carries the weapons.
  static constexpr std::string_view kClase = "PlayerController";

  virtual ~Portador() = default;
  /// Turns the carrier round, the weapon in hand with it; called when the weapons have no
  /// target to face.
  virtual void Flip() = 0;
};

/// The current carrier, or null, with a once-per-scene line naming `quien`, when there is none.
inline Portador* PortadorActual(std::string_view quien) {
  return dynamic_cast<Portador*>(ActualDeClase(Portador::kClase, quien));
}

}  // namespace caza
