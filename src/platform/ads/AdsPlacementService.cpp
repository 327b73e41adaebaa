/*
 * Simulates an advert service of named placements that reports to listeners. Initialize, Load and
 * Show check their preconditions in turn and queue the result on calls_, which FrameStart drains,
 * so listeners are not called from inside the request. The required order is Initialize, wait for
 * completion, Load, wait, then Show. loaded_ holds the placements ready to show, and showing_
 * blocks a second view until the current one ends, by the card's callback or by a timer.
 */
#include "platform/ads/AdsPlacementService.h"

#include "platform/ads/AdCard.h"
#include "platform/ads/AdsInterstitialService.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Placements named so are rewarded views on the advert card: closed early, they are skipped.
constexpr std::string_view kRewardedPrefix = "Rewarded";

// A callback for `listener` that does nothing if the listener is gone by the time it runs.
template <class L, class F>
std::function<void()> ToListener(L& listener, F call) {
  // The raw pointer is used just after the token shows the listener still exists. The test happens
  // when the callback runs, not when it is queued, since the listener may go in between.
  std::weak_ptr<char> alive = listener.ListenerToken();
  return [alive, target = &listener, call = std::move(call)] {
    if (!alive.expired())
      call(*target);
  };
}

}  // namespace

// The switches in these NameOf functions have no default, so a compiler that checks enum switches
// can point out a value added without a name. Values outside the enum end as UNKNOWN too.
std::string_view NameOf(AdInitError e) {
  switch (e) {
    case AdInitError::InternalError:
      return "INTERNAL_ERROR";
    case AdInitError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case AdInitError::AdBlockerDetected:
      return "AD_BLOCKER_DETECTED";
    case AdInitError::Unknown:
      break;
  }
  return "UNKNOWN";
}

std::string_view NameOf(AdLoadError e) {
  switch (e) {
    case AdLoadError::InitializeFailed:
      return "INITIALIZE_FAILED";
    case AdLoadError::InternalError:
      return "INTERNAL_ERROR";
    case AdLoadError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case AdLoadError::NoFill:
      return "NO_FILL";
    case AdLoadError::Timeout:
      return "TIMEOUT";
    case AdLoadError::Unknown:
      break;
  }
  return "UNKNOWN";
}

std::string_view NameOf(AdShowError e) {
  switch (e) {
    case AdShowError::NotInitialized:
      return "NOT_INITIALIZED";
    case AdShowError::NotReady:
      return "NOT_READY";
    case AdShowError::VideoPlayerError:
      return "VIDEO_PLAYER_ERROR";
    case AdShowError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case AdShowError::NoConnection:
      return "NO_CONNECTION";
    case AdShowError::AlreadyShowing:
      return "ALREADY_SHOWING";
    case AdShowError::InternalError:
      return "INTERNAL_ERROR";
    case AdShowError::Unknown:
      break;
  }
  return "UNKNOWN";
}

std::string_view NameOf(AdShowCompletion c) {
  switch (c) {
    case AdShowCompletion::Skipped:
      return "SKIPPED";
    case AdShowCompletion::Completed:
      return "COMPLETED";
    case AdShowCompletion::Unknown:
      break;
  }
  return "UNKNOWN";
}

void SimulatedPlacementAds::Initialize(const std::string& gameId, bool testMode,
                                       AdInitListener& listener) {
  if (gameId.empty() || failInitialize) {
    // An empty identifier takes precedence over failInitialize when both apply.
    const AdInitError error =
        gameId.empty() ? AdInitError::InvalidArgument : AdInitError::InternalError;
    const std::string message =
        gameId.empty() ? "no game identifier" : "initialisation failed (test)";
    calls_.After(initDelay, ToListener(listener, [error, message](AdInitListener& l) {
                   l.OnInitializationFailed(error, message);
                 }));
    return;
  }
  // The service's own state changes even when the listener has gone meanwhile.
  calls_.After(initDelay, [this, testMode, tell = ToListener(listener, [](AdInitListener& l) {
                                             l.OnInitializationComplete();
                                           })] {
    // Set before the listener is told, so it can call Load from within OnInitializationComplete.
    initialized_ = true;
    testMode_ = testMode;
    tell();
  });
}

void SimulatedPlacementAds::Load(const std::string& placement, AdLoadListener& listener) {
  // The lambda borrows its surroundings by reference, which is fine while Load runs; the queued
  // callback outlives the call and so carries its own copies.
  auto fail = [&](AdLoadError error, std::string message, double after) {
    calls_.After(after, ToListener(listener, [placement, error, message](AdLoadListener& l) {
                   l.OnAdFailedToLoad(placement, error, message);
                 }));
  };
  if (!initialized_)
    return fail(AdLoadError::InitializeFailed, "the service is not initialised", 0);
  if (placement.empty())
    return fail(AdLoadError::InvalidArgument, "no placement", 0);
  if (failLoads)
    return fail(AdLoadError::NoFill, "no advert to fill " + placement + " (test)", loadDelay);
  calls_.After(loadDelay,
               [this, placement, tell = ToListener(listener, [placement](AdLoadListener& l) {
                                   l.OnAdLoaded(placement);
                                 })] {
                 // Inserted before the listener is told, so it can call Show right away. Loading
                 // the same placement twice still leaves one entry, good for one show.
                 loaded_.insert(placement);
                 tell();
               });
}

void SimulatedPlacementAds::Show(const std::string& placement, AdShowListener& listener) {
  auto fail = [&](AdShowError error, std::string message) {
    calls_.After(0, ToListener(listener, [placement, error, message](AdShowListener& l) {
                   l.OnShowFailure(placement, error, message);
                 }));
  };
  if (!initialized_)
    return fail(AdShowError::NotInitialized, "the service is not initialised");
  AdCard* card = AdCard::Of(world_);
  // showing_ covers this service's own view, even without a card; the card's flag also covers an
  // interstitial from the other service. Refusing here, before the erase, keeps the load for
  // later.
  if (showing_ || (card && card->Showing()))
    return fail(AdShowError::AlreadyShowing, "another advert is showing");
  // erase returns 1 for a loaded placement and 0 otherwise, so this tests the load and uses it up
  // in one step. A show that fails below has still spent it.
  if (!loaded_.erase(placement))
    return fail(AdShowError::NotReady, placement + " is not loaded");
  if (failShows)
    return fail(AdShowError::InternalError, "the show failed (test)");
  showing_ = true;
  shows_.Count(placement);
  LogInfo("advert shown: ", placement);
  calls_.After(0,
               ToListener(listener, [placement](AdShowListener& l) { l.OnShowStart(placement); }));
  if (clickDuringShow) {
    calls_.After(
        0, ToListener(listener, [placement](AdShowListener& l) { l.OnShowClick(placement); }));
  }
  std::weak_ptr<char> alive = listener.ListenerToken();
  // Written apart from ToListener because the completion state is known only when the view ends.
  auto tell = [placement, alive, target = &listener](AdShowCompletion state) {
    if (!alive.expired())
      target->OnShowComplete(placement, state);
  };
  // Copied now, so changing the switch during a view does not alter how that view ends.
  const AdShowCompletion fullView = completion;
  if (!card) {
    calls_.After(showSeconds, [this, tell, fullView] {
      // Cleared first, so the listener can show another loaded placement from OnShowComplete.
      showing_ = false;
      tell(fullView);
    });
    return;
  }
  // The card ends the view at the start of a frame; the listener hears of it at the next one.
  const AdKind kind =
      placement.starts_with(kRewardedPrefix) ? AdKind::Rewarded : AdKind::Interstitial;
  // The prefix must stand at the start and match case: "RewardedCoins" opens as rewarded,
  // "CoinsRewarded" as an interstitial. The completion switch applies to a watched view; an early
  // close overrides it with Skipped.
  card->Open(kind, placement, [this, tell, fullView](bool watched) {
    showing_ = false;
    const AdShowCompletion state = watched ? fullView : AdShowCompletion::Skipped;
    calls_.After(0, [tell, state] { tell(state); });
  });
}

PlacementAdService& PlacementAds(World& world) {
  // Looks the service up by its concrete class but returns the interface, which leaves the test
  // switches out of the caller's view.
  return world.GetService<SimulatedPlacementAds>();
}

}  // namespace engine
