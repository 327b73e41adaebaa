#pragma once
#include <string>

#include "platform/ads/AdsPlacementService.h"
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace caza {

/// The interstitial placement of the second advertising service; the advert check reaches it
/// through the current instance. Failures only write their line to the debug log.
class InterstitialAdsAlt : public engine::Component,
                           public engine::AdLoadListener,
                           public engine::AdShowListener {
 public:
  static void Describe(engine::ClassBuilder<InterstitialAdsAlt>& c);

  /// The current instance; each one registers itself when it is created.
  static inline engine::Handle<InterstitialAdsAlt> interstitialAdsAlt;

  std::string _androidAdUnitId = "Interstitial_Android";
  std::string _iOsAdUnitId = "Interstitial_iOS";
  std::string _adUnitId;  ///< the placement in use, chosen by platform when created

  void LoadAd();
  void ShowAd();

  void OnAdLoaded(const std::string& placement) override;
  void OnAdFailedToLoad(const std::string& placement, engine::AdLoadError error,
                        const std::string& message) override;
  void OnShowFailure(const std::string& placement, engine::AdShowError error,
                     const std::string& message) override;
  void OnShowStart(const std::string& placement) override;
  void OnShowClick(const std::string& placement) override;
  void OnShowComplete(const std::string& placement, engine::AdShowCompletion state) override;

 protected:
  void OnCreate() override;
};

}  // namespace caza
