#pragma once

namespace caza {

/// Installs the engine and then every game module in layer order, and takes the class-level
/// fields' values as those of a freshly started process. A second call does nothing.
void InstallGame();

}  // namespace caza
