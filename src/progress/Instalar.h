#pragma once

namespace caza {

/// Registers the game manager and the save components, the save queries of the scenario driver
/// and the `--inspect-save` command. A second call does nothing.
void InstalarProgreso();

/// The scenario driver's `save NAME MEMBER` query (SaveQueries.cpp).
void InstalarConsultasDeGuardado();

}  // namespace caza
