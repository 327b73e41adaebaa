#include "ads/RewardedAdsButton.h"

#include <algorithm>
#include <string_view>

#include "ads/TarjetaAnuncio.h"
#include "comun/SoundManager.h"
#include "comun/SumaSegura.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiElement.h"
#include "progress/GameManager.h"

namespace caza {
namespace {

constexpr int32_t kVistasPorVisita = 2;  // completed views before the button goes off
constexpr std::string_view kTextoCargando = "Cargando Anuncios";
constexpr const char* kClase = "RewardedAdsButton";
constexpr const char* kMostrar = "ShowAd";

// Target, class and operation must all match, so a press action put there for something else is
// not mistaken for this one.
bool EsNuestraAccion(const engine::UiAction& a, const engine::GameObject& objeto) {
  return a.target.Get() == &objeto && a.className == kClase && a.operation == kMostrar;
}

}  // namespace

void RewardedAdsButton::Describe(engine::ClassBuilder<RewardedAdsButton>& c) {
  c.Field("_showAdButton", &RewardedAdsButton::_showAdButton)
      .Field("_androidAdUnitId", &RewardedAdsButton::_androidAdUnitId)
      .Field("_adUnitId", &RewardedAdsButton::_adUnitId)
      .Field("PanelRecompensa", &RewardedAdsButton::PanelRecompensa)
      .Field("BotonVerAnuncio", &RewardedAdsButton::BotonVerAnuncio)
      .Field("VerAnuncioText", &RewardedAdsButton::VerAnuncioText)
      .Field("ContadorAnuncio", &RewardedAdsButton::ContadorAnuncio)
      .Operation("LoadAd", &RewardedAdsButton::LoadAd)
      .Operation("ShowAd", &RewardedAdsButton::ShowAd);
}

void RewardedAdsButton::OnCreate() {
  _adUnitId = _androidAdUnitId;
  // Stays unpressable until OnAdLoaded, so a press cannot ask for an advert that has not arrived.
  if (_showAdButton)
    _showAdButton->interactable = false;
  else
    engine::LogWarn("RewardedAdsButton: no _showAdButton; the rewarded advert cannot be offered");
  UsarTarjetaDeAnuncio(GetWorld());
}

void RewardedAdsButton::OnRemove() {
  // The press action targets this component's object, so it must not outlive the component.
  // Clearing removes the button's other press actions too.
  if (_showAdButton)
    _showAdButton->onPress.clear();
}

void RewardedAdsButton::LoadAd() {
  engine::LogInfo("Loading Ad: ", _adUnitId);
  engine::PlacementAds(GetWorld()).Load(_adUnitId, *this);
}

void RewardedAdsButton::OnAdLoaded(const std::string& placement) {
  engine::LogInfo("Ad Loaded: ", placement);
  // A load reported for another placement must not enable this button.
  if (placement != _adUnitId || !_showAdButton)
    return;
  engine::UiButton& boton = *_showAdButton;
  boton.interactable = true;
  // OnAdLoaded runs again after the reload that follows a completed view. Without this test the
  // second load would add a second action, and one press would then call ShowAd twice.
  const bool puesta =
      std::any_of(boton.onPress.begin(), boton.onPress.end(),
                  [&](const engine::UiAction& a) { return EsNuestraAccion(a, Object()); });
  if (!puesta)
    boton.OnPress(engine::UiAction(engine::ObjectHandle(&Object()), kClase, kMostrar));
}

void RewardedAdsButton::ShowAd() {
  // Switched off before the show request, so a second press cannot ask for the same advert again.
  if (_showAdButton)
    _showAdButton->interactable = false;
  engine::PlacementAds(GetWorld()).Show(_adUnitId, *this);
}

void RewardedAdsButton::OnShowComplete(const std::string& placement,
                                       engine::AdShowCompletion state) {
  // A view that ended in any other state pays nothing.
  if (placement != _adUnitId || state != engine::AdShowCompletion::Completed)
    return;
  engine::LogInfo("Rewarded ad completed");
  Recompensar();
  // Reloaded quietly; its load makes the button pressable again.
  engine::PlacementAds(GetWorld()).Load(_adUnitId, *this);
}

void RewardedAdsButton::Recompensar() {
  ContadorAnuncio = SumaSegura(ContadorAnuncio, 1);
  if (ContadorAnuncio >= kVistasPorVisita) {
    if (BotonVerAnuncio)
      BotonVerAnuncio->SetEnabled(false);
    if (VerAnuncioText)
      VerAnuncioText->text = std::string(kTextoCargando);
  }
  SoundManager::Reproducir(&SoundManager::SonidoRecompensa);
  if (PanelRecompensa)
    PanelRecompensa->SetActive(true);
  if (GameManager* gm = GameManager::gameManager.Get())
    gm->RecompensaAnuncio();
  else
    GetWorld().LogOncePerScene("RewardedAdsButton: no current GameManager; reward not paid");
}

void RewardedAdsButton::OnAdFailedToLoad(const std::string& placement, engine::AdLoadError error,
                                         const std::string& message) {
  engine::LogWarn("Error loading Ad Unit ", placement, ": ", engine::NameOf(error), " - ", message);
}

void RewardedAdsButton::OnShowFailure(const std::string& placement, engine::AdShowError error,
                                      const std::string& message) {
  engine::LogWarn("Error showing Ad Unit ", placement, ": ", engine::NameOf(error), " - ", message);
}

void RewardedAdsButton::OnShowStart(const std::string&) {}
void RewardedAdsButton::OnShowClick(const std::string&) {}

}  // namespace caza
