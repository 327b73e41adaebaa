#pragma once

namespace caza {

/// Registers the mini-games' components. A second call does nothing.
void InstalarMiniJuegos();

}  // namespace caza
