/*
 * Holds one interstitial object, requested on the first frame and shown on demand if it is ready
 * by then.
 */
#include "ads/InterstitialAdsMain.h"

#include "ads/TarjetaAnuncio.h"
#include "platform/ads/AdsInterstitialService.h"
#include "platform/core/Registry.h"
#include "platform/core/Settings.h"

namespace caza {

void InterstitialAdsMain::Describe(engine::ClassBuilder<InterstitialAdsMain>& c) {
  c.Operation("RequestInterstitial", &InterstitialAdsMain::RequestInterstitial)
      .Operation("ShowAd", &InterstitialAdsMain::ShowAd);
}

void InterstitialAdsMain::OnCreate() {
  UsarTarjetaDeAnuncio(GetWorld());
}

void InterstitialAdsMain::OnFirstFrame() {
  // The callback is empty because the request follows at once without waiting for it.
  engine::InterstitialAds(GetWorld()).Initialize([] {});
  RequestInterstitial();
}

void InterstitialAdsMain::RequestInterstitial() {
  engine::InterstitialAdService& servicio = engine::InterstitialAds(GetWorld());
  // Assigning drops this component's share in any interstitial from an earlier request.
  interstitial = servicio.CreateInterstitial(engine::Settings::Get().interstitialAdUnitId);
  interstitial->Load(servicio.BuildRequest());
}

void InterstitialAdsMain::ShowAd() {
  // The pointer is null until the first request, so it is tested before IsLoaded.
  if (interstitial && interstitial->IsLoaded())
    interstitial->Show();
}

}  // namespace caza
