#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdsCallbacks.h"
#include "platform/core/World.h"

namespace engine {

/// What an interstitial is loaded with; the game only ever uses the default request.
struct AdRequest {};

/// One interstitial advert of the interstitials-only service.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual const std::string& AdUnitId() const = 0;
  /// Starts loading; it goes on by itself and IsLoaded() turns true once done.
  virtual void Load(const AdRequest& request) = 0;
  /// True once the advert can be shown (and until it is).
  virtual bool IsLoaded() const = 0;
  /// Shows the advert over the game; nothing (with a log line) when it is not loaded.
  virtual void Show() = 0;
};

/// The first advertising service: interstitials only.
class InterstitialAdService {
 public:
  virtual ~InterstitialAdService() = default;
  /// Starts the service; `onComplete` runs at the start of a later frame.
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
  virtual AdRequest BuildRequest() { return {}; }
};

/// The stand-in for the real service: loads finish after `loadDelay` seconds of unscaled time,
/// and switches make loads or shows fail. A show goes on the world's advert card when it has one.
class SimulatedInterstitialAds : public Service, public InterstitialAdService {
 public:
  static constexpr double kInitDelay = 0.2;  ///< seconds, unscaled
  static constexpr double kLoadDelay = 0.5;  ///< seconds, unscaled

  explicit SimulatedInterstitialAds(World& world) : world_(world), calls_(world) {}

  double initDelay = kInitDelay;
  double loadDelay = kLoadDelay;
  bool failLoads = false;  ///< Loads end without an advert.
  bool failShows = false;  ///< Shows of a loaded advert fail (the advert is used up).

  void Initialize(std::function<void()> onComplete) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;

  bool Initialized() const { return initialized_; }
  /// Adverts shown for `adUnitId` so far.
  int Shows(const std::string& adUnitId) const { return shows_.Of(adUnitId); }

  void FrameStart() override { calls_.PostDue(); }
  const Lifetime& GetLifetime() const { return lifetime_; }

 private:
  friend class SimulatedInterstitial;
  World& world_;
  AdCallbackQueue calls_;
  AdShowCounts shows_;
  bool initialized_ = false;
  Lifetime lifetime_;
};

/// The interstitials-only service of `world`.
InterstitialAdService& InterstitialAds(World& world);

}  // namespace engine
