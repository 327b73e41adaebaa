/*
 * Simulates an interstitial service whose adverts are objects owned by the caller. Load queues a
 * delayed result on the service, Show uses up the loaded advert, counts it and opens the world's
 * card if there is one. The queue is emptied by the service's FrameStart, so no load finishes
 * without frames running.
 */
#include "platform/ads/AdsInterstitialService.h"

#include "platform/ads/AdCard.h"
#include "platform/core/Log.h"

namespace engine {

class SimulatedInterstitial : public InterstitialAd,
                              public std::enable_shared_from_this<SimulatedInterstitial> {
 public:
  SimulatedInterstitial(SimulatedInterstitialAds& service, std::string adUnitId)
      : service_(&service), adUnitId_(std::move(adUnitId)) {}

  const std::string& AdUnitId() const override { return adUnitId_; }
  bool IsLoaded() const override { return loaded_; }

  void Load(const AdRequest&) override {
    // The caller may keep an advert longer than its service lives, so the handle is checked on
    // each use.
    SimulatedInterstitialAds* service = service_.Get();
    if (!service) {
      LogWarn("interstitial ", adUnitId_, ": its service is gone; not loading");
      return;
    }
    if (loading_ || loaded_)
      return;
    loading_ = true;
    // The outcome is fixed when loading starts; changing failLoads during the delay does not
    // affect this load.
    const bool fail = service->failLoads || adUnitId_.empty();
    std::weak_ptr<SimulatedInterstitial> self = weak_from_this();
    service->calls_.After(service->loadDelay, [self, fail] {
      auto ad = self.lock();
      if (!ad)
        return;  // dropped by its owner before it loaded
      ad->loading_ = false;
      ad->loaded_ = !fail;
      if (fail)
        LogWarn("interstitial '", ad->adUnitId_, "': no advert to load");
    });
  }

  void Show() override {
    if (!loaded_) {
      LogDebug("interstitial ", adUnitId_, ": not loaded, nothing shown");
      return;
    }
    SimulatedInterstitialAds* service = service_.Get();
    AdCard* card = service ? AdCard::Of(service->world_) : nullptr;
    // Tested before loaded_ is cleared, so a refused show keeps its advert, whereas a failed one
    // below uses it up.
    if (card && card->Showing()) {
      LogWarn("interstitial ", adUnitId_, ": another advert is showing; kept for later");
      return;
    }
    loaded_ = false;  // an interstitial is shown once
    if (!service || service->failShows) {
      LogWarn("interstitial ", adUnitId_, ": the show failed");
      return;
    }
    service->shows_.Count(adUnitId_);
    LogInfo("interstitial shown: ", adUnitId_);
    if (card)
      card->Open(AdKind::Interstitial, adUnitId_, nullptr);
  }

 private:
  Handle<SimulatedInterstitialAds> service_;
  std::string adUnitId_;
  bool loading_ = false;
  bool loaded_ = false;
};

void SimulatedInterstitialAds::Initialize(std::function<void()> onComplete) {
  calls_.After(initDelay, [this, onComplete = std::move(onComplete)] {
    initialized_ = true;
    if (onComplete)
      onComplete();
  });
}

std::shared_ptr<InterstitialAd> SimulatedInterstitialAds::CreateInterstitial(
    const std::string& adUnitId) {
  if (adUnitId.empty())
    LogWarn("interstitial created without an ad unit: it will never load");
  // Shared ownership is required: without it weak_from_this in Load would be empty and the load
  // would never be marked finished.
  return std::make_shared<SimulatedInterstitial>(*this, adUnitId);
}

InterstitialAdService& InterstitialAds(World& world) {
  return world.GetService<SimulatedInterstitialAds>();
}

}  // namespace engine
