#pragma once

namespace caza {

/// Registers the player's components. A second call does nothing.
void InstalarJugador();

}  // namespace caza
