// Scenario-driver queries about sound.
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/scenario/Install.h"
#include "platform/scenario/Scenario.h"

namespace engine {

// "expect heard error 1" and "expect audiopaused true" in scenarios.
void InstallAudioQueries() {
  Scenario::AddQuery(
      "heard", 1, [](World& w, const std::vector<std::string>& a, FieldValue& out, std::string&) {
        out = static_cast<int32_t>(w.GetService<Audio>().TimesHeard(a[0]));
        return true;
      });
  Scenario::AddQuery("audiopaused", 0,
                     [](World& w, const std::vector<std::string>&, FieldValue& out, std::string&) {
                       out = w.GetService<Audio>().Paused();
                       return true;
                     });
}

}  // namespace engine
