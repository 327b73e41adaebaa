#pragma once

namespace caza {

/// Hands the game's settings and physics layers to the engine and registers the shared
/// components. A second call does nothing.
void InstalarComun();

}  // namespace caza
