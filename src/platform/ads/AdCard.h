#pragma once
// The advert as the player sees it: a card over the whole game while a view runs. While it shows
// the world is held (no game time passes, no input reaches the game) and its countdown runs on a
// clock of its own.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Service.h"

namespace engine {

class World;
class GameObject;
class UiText;
class UiButton;

/// How a view may end: an interstitial is closed by the player once its delay has run out; a
/// rewarded view ends by itself when its countdown does, or early (skipped) when closed.
enum class AdKind { Interstitial, Rewarded };

/// The card's texts and timings, given by the game; the defaults name no game.
struct AdCardLook {
  std::string badge = "Advert";
  std::string body = "Test advert";
  std::string rewardedNote = "Watch to the end for the reward";
  std::string interstitialNote = "You can close it when the countdown ends";
  std::string close = "Close";
  std::string secondsSuffix = " s";
  double rewardedSeconds = 5;      ///< length of a rewarded view, seconds
  double interstitialSeconds = 3;  ///< seconds before an interstitial can be closed
};

/// The advert card of one world. It exists only in worlds that asked for it (Use); the simulated
/// advertising services show their views on it when it is there, and time them by themselves
/// when it is not.
class AdCard : public Service {
 public:
  /// Called when a view ends: true when it ran to its end, false when it was closed early.
  using Ending = std::function<void(bool watched)>;
  /// Highest sorting order of all canvases, so the card covers every other one.
  static constexpr int32_t kSortingOrder = 1'000'000;

  explicit AdCard(World& world) : world_(world) {}

  /// Gives `world` an advert card that looks like `look`; returns it.
  static AdCard& Use(World& world, const AdCardLook& look);
  /// The card of `world`, or null when it has none.
  static AdCard* Of(World& world);
  /// The clock every card's countdown runs on, in seconds from any fixed start; null (the
  /// default, headless) advances it by each frame's unscaled time, so scripted runs repeat.
  static void SetClock(std::function<double()> secondsNow);

  /// Shows a view named `name` at once and holds the world until it ends. False (nothing shown)
  /// when another view is showing.
  bool Open(AdKind kind, const std::string& name, Ending ended);
  bool Showing() const { return showing_; }
  AdKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  /// The close control is offered now.
  bool CanClose() const;
  /// Seconds the countdown still shows (0 once it has run out).
  double SecondsLeft() const;
  /// The close control: ends the view (skipped when its countdown had not run out) and lets the
  /// world go. False, and nothing happens, when it is not offered.
  bool Close();

  void FrameStart() override;

  AdCardLook look;

 private:
  double Length() const;
  void Build();
  void Refresh();
  void End(bool watched);

  World& world_;
  bool showing_ = false;
  AdKind kind_ = AdKind::Interstitial;
  std::string name_;
  Ending ended_;
  double elapsed_ = 0;
  double lastClock_ = 0;
  Handle<GameObject> root_;
  Handle<UiText> countdown_;
  Handle<UiText> note_;
  Handle<UiButton> close_;
};

/// The card's close control, bound to its button.
class AdCardControl : public Component {
 public:
  void Close();
};

}  // namespace engine
