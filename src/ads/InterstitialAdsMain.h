#pragma once
#include <memory>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"

namespace engine {
class InterstitialAd;
}

namespace caza {

/// The scene's interstitial of the first advertising service (interstitials only): requested on
/// its first frame, shown by the advert check when it has loaded.
class InterstitialAdsMain : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<InterstitialAdsMain>& c);

  /// The first service's interstitial, made anew on the first frame.
  std::shared_ptr<engine::InterstitialAd> interstitial;

  /// Creates the interstitial for the game's ad unit and starts loading it.
  void RequestInterstitial();
  /// Shows the interstitial when it has loaded; otherwise nothing.
  void ShowAd();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace caza
