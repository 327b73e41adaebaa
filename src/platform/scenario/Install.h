#pragma once
// The scenario driver's engine queries and UI drivers, one install per concern.

namespace engine {

/// Adds every engine query and the UI drivers to the scenario driver; InstallEngine calls it.
void InstallScenarioQueries();

void InstallAudioQueries();
void InstallAdsQueries();
void InstallObjectQueries();
void InstallPhysicsQueries();
void InstallRenderQueries();
void InstallUiDrivers();

}  // namespace engine
