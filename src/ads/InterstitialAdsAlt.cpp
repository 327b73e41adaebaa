/*
 * Runs one interstitial placement on the placement service. Creation publishes the component as
 * the current instance and settles which placement it uses; loading and showing then pass that
 * name to the service with the component itself as listener. Results arrive later through the
 * listener methods, of which just the two failure ones do anything.
 */
#include "ads/InterstitialAdsAlt.h"

#include "ads/TarjetaAnuncio.h"
#include "platform/app/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace caza {

void InterstitialAdsAlt::Describe(engine::ClassBuilder<InterstitialAdsAlt>& c) {
  c.Current("interstitialAdsAlt", &InterstitialAdsAlt::interstitialAdsAlt)
      .Field("_androidAdUnitId", &InterstitialAdsAlt::_androidAdUnitId)
      .Field("_iOsAdUnitId", &InterstitialAdsAlt::_iOsAdUnitId)
      .Field("_adUnitId", &InterstitialAdsAlt::_adUnitId)
      .Operation("LoadAd", &InterstitialAdsAlt::LoadAd)
      .Operation("ShowAd", &InterstitialAdsAlt::ShowAd);
}

void InterstitialAdsAlt::OnCreate() {
  // The newest component created takes over from an earlier one.
  interstitialAdsAlt = this;
  // LoadAd and ShowAd both send _adUnitId, so it has to be chosen before either is called.
  _adUnitId = engine::Platform::IsIPhone() ? _iOsAdUnitId : _androidAdUnitId;
  UsarTarjetaDeAnuncio(GetWorld());
}

void InterstitialAdsAlt::LoadAd() {
  engine::LogInfo("Loading Ad: ", _adUnitId);
  engine::PlacementAds(GetWorld()).Load(_adUnitId, *this);
}

void InterstitialAdsAlt::ShowAd() {
  engine::LogInfo("Showing Ad: ", _adUnitId);
  engine::PlacementAds(GetWorld()).Show(_adUnitId, *this);
}

// Nothing to record here, as ShowAd asks the service by placement name and keeps no loaded flag.
void InterstitialAdsAlt::OnAdLoaded(const std::string&) {}

void InterstitialAdsAlt::OnAdFailedToLoad(const std::string& placement, engine::AdLoadError error,
                                          const std::string& message) {
  engine::LogWarn("Error loading Ad Unit: ", placement, " - ", engine::NameOf(error), " - ",
                  message);
}

void InterstitialAdsAlt::OnShowFailure(const std::string& placement, engine::AdShowError error,
                                       const std::string& message) {
  engine::LogWarn("Error showing Ad Unit ", placement, ": ", engine::NameOf(error), " - ", message);
}

void InterstitialAdsAlt::OnShowStart(const std::string&) {}
void InterstitialAdsAlt::OnShowClick(const std::string&) {}
// An interstitial pays no reward, so it makes no difference here whether it was watched to the
// end.
void InterstitialAdsAlt::OnShowComplete(const std::string&, engine::AdShowCompletion) {}

}  // namespace caza
