#include "platform/ads/AdCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiElement.h"

namespace engine {
namespace {

// Sums of frame times carry rounding error; a countdown within this much of its end has ended.
constexpr double kTimeSlack = 1e-6;

// Built on first call and shared by the cards of all worlds. An empty function means FrameStart
// counts frame time instead.
std::function<double()>& Clock() {
  static std::function<double()> clock;
  return clock;
}

// The card's pieces, in reference pixels of a 1920 x 1080 canvas.
struct Pieza {
  const char* name;
  UiAnchor anchor;
  Vec2 offset;
  Vec2 size;
  Color color;
  float fontSize;  // 0 for a piece without text of its own
};
struct Disposicion {
  Pieza badge, badgeText, body, bodyText, note, countdown, close, closeText;
};
constexpr Color kBackdrop{0.02f, 0.02f, 0.04f, 0.96f};
// The font draws its ink in a dark outline, so every label is light ink on a darker plate.
constexpr Color kWhite{1, 1, 1, 1};
constexpr Disposicion kCard{
    .badge = {.name = "AdCardBadge",
              .anchor = UiAnchor::TopLeft,
              .offset = {40, 40},
              .size = {300, 100},
              .color = {0.78f, 0.46f, 0.06f, 1},
              .fontSize = 0},
    .badgeText = {.name = "AdCardBadgeText",
                  .anchor = UiAnchor::Centre,
                  .offset = {},
                  .size = {300, 100},
                  .color = kWhite,
                  .fontSize = 56},
    .body = {.name = "AdCardBody",
             .anchor = UiAnchor::Centre,
             .offset = {0, 10},
             .size = {1240, 620},
             .color = {0.20f, 0.42f, 0.86f, 1},
             .fontSize = 0},
    .bodyText = {.name = "AdCardBodyText",
                 .anchor = UiAnchor::Centre,
                 .offset = {},
                 .size = {1200, 200},
                 .color = kWhite,
                 .fontSize = 110},
    .note = {.name = "AdCardNote",
             .anchor = UiAnchor::Bottom,
             .offset = {0, -50},
             .size = {1600, 80},
             .color = kWhite,
             .fontSize = 44},
    .countdown = {.name = "AdCardCountdown",
                  .anchor = UiAnchor::TopRight,
                  .offset = {-380, 40},
                  .size = {220, 100},
                  .color = kWhite,
                  .fontSize = 72},
    .close = {.name = "AdCardClose",
              .anchor = UiAnchor::TopRight,
              .offset = {-40, 40},
              .size = {300, 100},
              .color = {0.30f, 0.33f, 0.40f, 1},
              .fontSize = 0},
    .closeText = {.name = "AdCardCloseText",
                  .anchor = UiAnchor::Centre,
                  .offset = {},
                  .size = {300, 100},
                  .color = kWhite,
                  .fontSize = 52},
};

// Leaves fontSize alone, since E may be an element without one; Texto sets it for texts.
template <class E>
E& Poner(World& world, GameObject& parent, const Pieza& p) {
  GameObject& o = world.CreateObject(p.name, &parent);
  auto* e = o.Add<E>();
  e->Place(p.anchor, p.offset, p.size);
  e->color = p.color;
  return *e;
}

UiText& Texto(World& world, GameObject& parent, const Pieza& p, const std::string& text) {
  UiText& t = Poner<UiText>(world, parent, p);
  t.text = text;
  t.fontSize = p.fontSize;
  return t;
}

}  // namespace

// Best called before the first Open: Build copies the badge, body and close texts once, while the
// notes, suffix and timings are read again from look as a view runs.
AdCard& AdCard::Use(World& world, const AdCardLook& look) {
  AdCard& card = world.GetService<AdCard>();
  card.look = look;
  return card;
}

AdCard* AdCard::Of(World& world) {
  return world.FindService<AdCard>();
}

// Set the clock between views: lastClock_ holds a reading of the clock in use at the last update,
// and the gap between two clocks' starting points would count as elapsed time.
void AdCard::SetClock(std::function<double()> secondsNow) {
  Clock() = std::move(secondsNow);
}

double AdCard::Length() const {
  return kind_ == AdKind::Rewarded ? look.rewardedSeconds : look.interstitialSeconds;
}

bool AdCard::Open(AdKind kind, const std::string& name, Ending ended) {
  if (showing_) {
    LogWarn("advert card: ", name, " cannot show while ", name_, " does");
    return false;
  }
  // The flag, kind and elapsed time must be set before Refresh, because CanClose and SecondsLeft
  // answer false and 0 while nothing is showing.
  showing_ = true;
  kind_ = kind;
  name_ = name;
  ended_ = std::move(ended);
  elapsed_ = 0;
  // Reading the clock here makes the first FrameStart count from the opening, not from the
  // previous view.
  lastClock_ = Clock() ? Clock()() : 0;
  if (!root_)
    Build();
  root_->SetActive(true);
  Refresh();
  world_.SetHeld(true);
  LogInfo("advert card open: ", name);
  return true;
}

bool AdCard::CanClose() const {
  // A rewarded view can be closed from its first frame, at the cost of being skipped. An
  // interstitial of 3 seconds has to wait, but 2.9999995 elapsed is enough with the slack.
  return showing_ && (kind_ == AdKind::Rewarded || elapsed_ + kTimeSlack >= Length());
}

double AdCard::SecondsLeft() const {
  return showing_ ? std::max(0.0, Length() - elapsed_) : 0.0;
}

bool AdCard::Close() {
  if (!CanClose()) {
    LogDebug("advert card: the close control is not offered yet");
    return false;
  }
  // An interstitial that gets this far has run out its delay, so it reports true; a rewarded view
  // closed after 2 of its 5 seconds reports false.
  End(elapsed_ + kTimeSlack >= Length());
  return true;
}

void AdCard::FrameStart() {
  if (!showing_)
    return;
  if (Clock()) {
    const double now = Clock()();
    // A clock that steps back adds nothing, and counting goes on from its new reading.
    elapsed_ += std::max(0.0, now - lastClock_);
    lastClock_ = now;
  } else {
    elapsed_ += world_.UnscaledDeltaTime();
  }
  // An interstitial stays up after its countdown until the player closes it. The return matters
  // because End's callback may already have opened and refreshed another view.
  if (kind_ == AdKind::Rewarded && elapsed_ + kTimeSlack >= Length()) {
    End(true);
    return;
  }
  Refresh();
}

void AdCard::End(bool watched) {
  // The flag and the hold are both released before the callback runs, so that a view opened from
  // it is accepted and its own hold is not undone afterwards.
  showing_ = false;
  if (root_)
    root_->SetActive(false);
  world_.SetHeld(false);
  LogInfo("advert card closed: ", name_, watched ? " (watched)" : " (closed early)");
  // The ending may open the next view: take it out first.
  Ending ended = std::move(ended_);
  // A moved-from std::function has an unspecified value, so it is emptied here, before the
  // callback can store a new ending through Open.
  ended_ = nullptr;
  if (ended)
    ended(watched);
}

// Plan: one persistent canvas over every other, its backdrop taking every pointer, so nothing
// of the game below can be pressed; the close button is the only control on it.
void AdCard::Build() {
  GameObject& root = world_.CreateObject("AdCard");
  root.persistent = true;
  auto* canvas = root.Add<Canvas>();
  canvas->sortingOrder = kSortingOrder;
  auto* backdrop = root.Add<UiImage>();
  backdrop->Stretch();
  backdrop->color = kBackdrop;

  auto& badge = Poner<UiImage>(world_, root, kCard.badge);
  Texto(world_, badge.Object(), kCard.badgeText, look.badge);
  auto& body = Poner<UiImage>(world_, root, kCard.body);
  Texto(world_, body.Object(), kCard.bodyText, look.body);
  note_ = &Texto(world_, root, kCard.note, "");
  countdown_ = &Texto(world_, root, kCard.countdown, "");
  auto& close = Poner<UiButton>(world_, root, kCard.close);
  // The action names its component and method as strings, so renaming AdCardControl or its Close
  // means changing them here too.
  close.OnClick(UiAction(ObjectHandle(&close.Object()), "AdCardControl", "Close"));
  close.Object().Add<AdCardControl>();
  Texto(world_, close.Object(), kCard.closeText, look.close);
  close_ = &close;
  root_ = &root;
}

void AdCard::Refresh() {
  const bool closable = CanClose();
  const bool counting = SecondsLeft() > kTimeSlack;
  // An interstitial's note says why it cannot be closed yet; once it can, the note has no more
  // to say.
  if (note_) {
    note_->Object().SetActive(kind_ == AdKind::Rewarded || !closable);
    note_->text = kind_ == AdKind::Rewarded ? look.rewardedNote : look.interstitialNote;
  }
  if (countdown_) {
    countdown_->Object().SetActive(counting);
    countdown_->text = std::to_string(static_cast<long>(std::ceil(SecondsLeft() - kTimeSlack))) +
                       look.secondsSuffix;
  }
  if (close_)
    close_->Object().SetActive(closable);
}

void AdCardControl::Close() {
  // Looks the card up at each press and leaves the decision to AdCard::Close, which refuses while
  // the control is not offered.
  if (AdCard* card = AdCard::Of(GetWorld())) {
    card->Close();
    return;
  }
  LogDebug("advert card: no card in this world to close");
}

}  // namespace engine
