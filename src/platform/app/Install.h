#pragma once

namespace engine {

/// Registers the engine's component classes and its scenario queries and drivers. A second call
/// does nothing.
void InstallEngine();

}  // namespace engine
