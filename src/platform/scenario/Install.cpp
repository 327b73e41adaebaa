#include "platform/scenario/Install.h"

namespace engine {

void InstallScenarioQueries() {
  InstallAudioQueries();
  InstallAdsQueries();
  InstallPhysicsQueries();
  InstallRenderQueries();
  InstallUiDrivers();
}

}  // namespace engine
