#pragma once
#include <set>
#include <string>
#include <string_view>

#include "platform/ads/AdsCallbacks.h"
#include "platform/core/World.h"

namespace engine {

// The service's error codes; NameOf gives each its own name for the log ("NO_FILL").
enum class AdInitError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class AdLoadError {
  Unknown,
  InitializeFailed,
  InternalError,
  InvalidArgument,
  NoFill,
  Timeout
};
enum class AdShowError {
  Unknown,
  NotInitialized,
  NotReady,
  VideoPlayerError,
  InvalidArgument,
  NoConnection,
  AlreadyShowing,
  InternalError
};
/// How a view ended.
enum class AdShowCompletion { Skipped, Completed, Unknown };
std::string_view NameOf(AdInitError e);
std::string_view NameOf(AdLoadError e);
std::string_view NameOf(AdShowError e);
std::string_view NameOf(AdShowCompletion c);

class AdInitListener : public virtual AdListener {
 public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(AdInitError error, const std::string& message) = 0;
};
class AdLoadListener : public virtual AdListener {
 public:
  virtual void OnAdLoaded(const std::string& placement) = 0;
  virtual void OnAdFailedToLoad(const std::string& placement, AdLoadError error,
                                const std::string& message) = 0;
};
class AdShowListener : public virtual AdListener {
 public:
  virtual void OnShowFailure(const std::string& placement, AdShowError error,
                             const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placement) = 0;
  virtual void OnShowClick(const std::string& placement) = 0;
  virtual void OnShowComplete(const std::string& placement, AdShowCompletion state) = 0;
};

/// The second advertising service: named placements (interstitial or rewarded), every result
/// reported to the listener passed with the call, at the start of a later frame. A listener
/// destroyed meanwhile gets nothing.
class PlacementAdService {
 public:
  virtual ~PlacementAdService() = default;
  virtual void Initialize(const std::string& gameId, bool testMode, AdInitListener& listener) = 0;
  virtual void Load(const std::string& placement, AdLoadListener& listener) = 0;
  /// Shows a loaded placement (using the load up); a show needs a load before it.
  virtual void Show(const std::string& placement, AdShowListener& listener) = 0;
};

/// The stand-in for the real service, with switches for the failures a test needs. A view goes on
/// the world's advert card when it has one (a placement whose name begins with "Rewarded" as a
/// rewarded view, any other as an interstitial) and ends as the card says; without a card it
/// lasts `showSeconds`.
class SimulatedPlacementAds : public Service, public PlacementAdService {
 public:
  static constexpr double kInitDelay = 0.2;    ///< seconds, unscaled
  static constexpr double kLoadDelay = 0.5;    ///< seconds, unscaled
  static constexpr double kShowSeconds = 1.0;  ///< length of a view, unscaled

  explicit SimulatedPlacementAds(World& world) : world_(world), calls_(world) {}

  double initDelay = kInitDelay;
  double loadDelay = kLoadDelay;
  double showSeconds = kShowSeconds;
  bool failInitialize = false;
  bool failLoads = false;  ///< Loads end with NO_FILL.
  bool failShows = false;  ///< Shows of a loaded placement fail with INTERNAL_ERROR.
  bool clickDuringShow = false;
  /// How views that run to their end end; one closed early on the card is always skipped.
  AdShowCompletion completion = AdShowCompletion::Completed;

  void Initialize(const std::string& gameId, bool testMode, AdInitListener& listener) override;
  void Load(const std::string& placement, AdLoadListener& listener) override;
  void Show(const std::string& placement, AdShowListener& listener) override;

  bool Initialized() const { return initialized_; }
  bool TestMode() const { return testMode_; }
  bool IsLoaded(const std::string& placement) const { return loaded_.contains(placement); }
  /// Views started for `placement` so far.
  int Shows(const std::string& placement) const { return shows_.Of(placement); }

  void FrameStart() override { calls_.PostDue(); }

 private:
  World& world_;
  AdCallbackQueue calls_;
  AdShowCounts shows_;
  std::set<std::string> loaded_;
  bool initialized_ = false;
  bool testMode_ = false;
  bool showing_ = false;
};

/// The placement service of `world`.
PlacementAdService& PlacementAds(World& world);

}  // namespace engine
