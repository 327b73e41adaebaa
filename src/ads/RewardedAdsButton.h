#pragma once
#include <cstdint>
#include <string>

#include "platform/ads/AdsPlacementService.h"
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace caza {

/// The rewarded advert of the second service behind the watch-advert button: a view watched to
/// its end pays the reward, shows the reward panel and loads the next one; two per visit of the
/// scene, then the button goes off.
class RewardedAdsButton : public engine::Component,
                          public engine::AdLoadListener,
                          public engine::AdShowListener {
 public:
  static void Describe(engine::ClassBuilder<RewardedAdsButton>& c);

  engine::Handle<engine::UiButton> _showAdButton;
  std::string _androidAdUnitId = "Rewarded_Android";
  std::string _adUnitId;
  engine::ObjectHandle PanelRecompensa;
  engine::Handle<engine::UiButton> BotonVerAnuncio;
  engine::Handle<engine::UiText> VerAnuncioText;
  int32_t ContadorAnuncio = 0;  ///< completed views during this visit of the scene

  void LoadAd();
  /// The button's press: shows the rewarded placement once.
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
  void OnRemove() override;

 private:
  void Recompensar();
};

}  // namespace caza
