#pragma once
#include <string>

#include "platform/ads/AdsPlacementService.h"
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace caza {

class InterstitialAdsAlt;
class RewardedAdsButton;

/// Starts the second advertising service when created; once it is ready, loads the rewarded
/// and the interstitial placements.
class AdsInitializer : public engine::Component, public engine::AdInitListener {
 public:
  static void Describe(engine::ClassBuilder<AdsInitializer>& c);

  std::string _androidGameId;
  std::string _iOSGameId;
  bool _testMode = true;
  std::string _gameId;  ///< the identifier in use, chosen by platform
  engine::Handle<RewardedAdsButton> rewardedAdsButton;
  engine::Handle<InterstitialAdsAlt> interstitialAdsAlt;

  void InitializeAds();

  void OnInitializationComplete() override;
  void OnInitializationFailed(engine::AdInitError error, const std::string& message) override;

 protected:
  void OnCreate() override;
};

}  // namespace caza
