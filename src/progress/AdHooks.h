#pragma once
#include <functional>

namespace caza {

class GameManager;

/// How the advert check reaches the interstitial components, which belong to the advertising
/// code: that code fills these slots when it is linked in. Each slot shows its service's
/// interstitial if one is loaded and returns whether the component it needs was there at all;
/// an empty slot counts as a missing component.
struct AdHooks {
  /// ShowAd of the game manager's `interstitialAdsMain` (first service).
  static inline std::function<bool(GameManager&)> showMain;
  /// ShowAd of the current InterstitialAdsAlt (second service).
  static inline std::function<bool()> showAlt;
};

}  // namespace caza
