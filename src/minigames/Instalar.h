#pragma once

namespace caza {

/// Registers the computers' and the mini-games' components. A second call does nothing.
void InstalarMiniJuegos();

}  // namespace caza
