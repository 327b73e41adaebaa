#pragma once
#include <functional>

namespace caza {

class GameManager;

/// How the advert check reaches the interstitial components, which belong to the advertising
/// code: that code fills these slots when it is linked in. Each slot shows its service's
/// interstitial if one is loaded and returns whether the component it needs was there at all;
/// an empty slot counts as a missing component.
struct AdHooks {
  using Principal = std::function<bool(GameManager&)>;
  using Alternativo = std::function<bool()>;

  /// ShowAd of the game manager's `interstitialAdsMain` (first service).
  static inline Principal showMain;
  /// ShowAd of the current InterstitialAdsAlt (second service).
  static inline Alternativo showAlt;

  /// Fills both slots and keeps them as the installed ones.
  static void Instalar(Principal principal, Alternativo alternativo) {
    instaladoMain = principal;
    instaladoAlt = alternativo;
    showMain = std::move(principal);
    showAlt = std::move(alternativo);
  }
  /// Puts back what was installed (nothing, when no advertising code was), as a fresh process
  /// has it.
  static void Restablecer() {
    showMain = instaladoMain;
    showAlt = instaladoAlt;
  }

 private:
  static inline Principal instaladoMain;
  static inline Alternativo instaladoAlt;
};

}  // namespace caza
