/*
 * Ties the advert components to the rest of the game, which reaches them by registered class name
 * or through two hook functions. Each hook finds its interstitial, asks it to show, and reports
 * whether there was one to ask.
 */
#include "ads/Instalar.h"

#include <utility>

#include "ads/AdsInitializer.h"
#include "ads/InterstitialAdsAlt.h"
#include "ads/InterstitialAdsMain.h"
#include "ads/RewardedAdsButton.h"
#include "platform/core/Registry.h"
#include "progress/AdHooks.h"
#include "progress/GameManager.h"

namespace caza {
namespace {

// True means the scene has the component, not that an advert appeared: its ShowAd does nothing
// while the interstitial is still loading, and the answer is true all the same.
bool MostrarPrincipal(GameManager& gm) {
  InterstitialAdsMain* anuncio = gm.interstitialAdsMain.Get();
  if (anuncio)
    anuncio->ShowAd();
  return anuncio != nullptr;
}

bool MostrarAlternativo() {
  InterstitialAdsAlt* anuncio = InterstitialAdsAlt::interstitialAdsAlt.Get();
  if (anuncio)
    anuncio->ShowAd();
  return anuncio != nullptr;
}

}  // namespace

void InstalarAnuncios() {
  static bool instalado = false;
  // Reads the old flag and sets it in one step, so the first call sees false and carries on.
  if (std::exchange(instalado, true))
    return;
  engine::RegisterClass<InterstitialAdsMain>("InterstitialAdsMain", InterstitialAdsMain::Describe);
  engine::RegisterClass<InterstitialAdsAlt>("InterstitialAdsAlt", InterstitialAdsAlt::Describe);
  engine::RegisterClass<AdsInitializer>("AdsInitializer", AdsInitializer::Describe);
  engine::RegisterClass<RewardedAdsButton>("RewardedAdsButton", RewardedAdsButton::Describe);
  // The game manager's field names a class of this module, so it is registered from here.
  engine::RegisterClass<GameManager>("GameManager", [](engine::ClassBuilder<GameManager>& c) {
    c.Field("interstitialAdsMain", &GameManager::interstitialAdsMain);
  });
  AdHooks::Instalar(MostrarPrincipal, MostrarAlternativo);
}

}  // namespace caza
