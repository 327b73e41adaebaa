#pragma once

namespace caza {

/// Registers the enemies' components. A second call does nothing.
void InstalarEnemigos();

}  // namespace caza
