// Scenario-driver queries about adverts.
#include "platform/ads/AdsInterstitialService.h"
#include "platform/ads/AdsPlacementService.h"
#include "platform/scenario/Install.h"
#include "platform/scenario/Scenario.h"

namespace engine {

// "expect adshown PLACEMENT 1": views of an ad unit or placement, both services together.
void InstallAdsQueries() {
  Scenario::AddQuery(
      "adshown", 1, [](World& w, const std::vector<std::string>& a, FieldValue& out, std::string&) {
        int shows = 0;
        if (auto* first = w.FindService<SimulatedInterstitialAds>())
          shows += first->Shows(a[0]);
        if (auto* second = w.FindService<SimulatedPlacementAds>())
          shows += second->Shows(a[0]);
        out = static_cast<int32_t>(shows);
        return true;
      });
}

}  // namespace engine
