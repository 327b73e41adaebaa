/*
 * Connects a scene to the placement advert service. Creation leads straight to InitializeAds,
 * which picks the game identifier and hands the service this component as its listener. The
 * outcome comes back through the two callbacks: success starts loading the linked placements,
 * failure writes a warning and loads nothing from here.
 */
#include "ads/AdsInitializer.h"

#include "ads/InterstitialAdsAlt.h"
#include "ads/RewardedAdsButton.h"
#include "platform/app/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace caza {

void AdsInitializer::Describe(engine::ClassBuilder<AdsInitializer>& c) {
  c.Field("_androidGameId", &AdsInitializer::_androidGameId)
      .Field("_iOSGameId", &AdsInitializer::_iOSGameId)
      .Field("_testMode", &AdsInitializer::_testMode)
      .Field("_gameId", &AdsInitializer::_gameId)
      .Field("rewardedAdsButton", &AdsInitializer::rewardedAdsButton)
      .Field("interstitialAdsAlt", &AdsInitializer::interstitialAdsAlt)
      .Operation("InitializeAds", &AdsInitializer::InitializeAds);
}

void AdsInitializer::OnCreate() {
  InitializeAds();
}

void AdsInitializer::InitializeAds() {
  // Overwrites whatever the _gameId field held, so only the two platform identifiers matter as
  // input.
  _gameId = engine::Platform::IsIPhone() ? _iOSGameId : _androidGameId;
  engine::PlacementAds(GetWorld()).Initialize(_gameId, _testMode, *this);
}

void AdsInitializer::OnInitializationComplete() {
  engine::LogInfo("Ads initialization complete.");
  // Both links are optional: an unset handle skips its own placement and leaves the other
  // unaffected.
  if (rewardedAdsButton)
    rewardedAdsButton->LoadAd();
  if (interstitialAdsAlt)
    interstitialAdsAlt->LoadAd();
}

void AdsInitializer::OnInitializationFailed(engine::AdInitError error, const std::string& message) {
  engine::LogWarn("Ads initialization failed: ", engine::NameOf(error), " - ", message);
}

}  // namespace caza
