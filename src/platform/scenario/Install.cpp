/*
 * Calls six installers, which must run before any script uses their keywords.
 */
#include "platform/scenario/Install.h"

namespace engine {

void InstallScenarioQueries() {
  InstallAudioQueries();
  InstallAdsQueries();
  InstallObjectQueries();
  InstallPhysicsQueries();
  InstallRenderQueries();
  InstallUiDrivers();
}

}  // namespace engine
