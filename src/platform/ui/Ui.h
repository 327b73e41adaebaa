#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Service.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiJoystick.h"

namespace engine {

class World;

/// The UI service: the screen size, the canvases, pointer input and hit testing, and the draw
/// list. Screen coordinates are pixels from the top-left corner, y down.
///
/// Pointer events are queued and handled at the start of the next frame, before anything else
/// runs in it. A pointer reaches the topmost shown element under it that blocks pointers, and
/// from there the nearest enabled button or joystick on that element's object or its parents; a
/// button it presses (or the joystick it grabs) keeps that pointer until it lifts, so several
/// pointers work at once.
class Ui : public Service {
 public:
  /// Pointer ids at or below this are the engine's own (scripted and shortcut presses).
  static constexpr int64_t kVirtualPointerBase = -1'000'000;
  static constexpr float kDefaultWidth = 1920, kDefaultHeight = 1080;

  explicit Ui(World& world) : world_(world) {}

  /// Screen size in pixels; sizes below one pixel are refused with a log line.
  void SetScreenSize(float width, float height);
  Vec2 ScreenSize() const { return screen_; }

  void PointerDown(int64_t id, float x, float y);
  void PointerMove(int64_t id, float x, float y);
  void PointerUp(int64_t id, float x, float y);

  /// A press, release or click of `button` by a virtual pointer at its centre, next frame, by the
  /// same rules as a finger: nothing happens when the button is hidden, covered there by another
  /// element, disabled or not interactable.
  void PressButton(const UiButton& button);
  void ReleaseButton(const UiButton& button);
  void ClickButton(const UiButton& button);
  /// The same for the button object named `name` (an active one first), for keyboard and gamepad
  /// shortcuts. False when no object of that name has a button.
  bool PressButton(std::string_view name);
  bool ReleaseButton(std::string_view name);
  bool ClickButton(std::string_view name);

  /// The shown elements in drawing order (later on top), with screen rectangles.
  std::vector<UiDrawItem> DrawList() const;
  /// Where `element` lies on screen now, shown or not (on no canvas: the screen is its parent).
  UiRect ScreenRect(const UiElement& element) const;
  /// The topmost shown element under `screenPoint` that blocks pointers, or null.
  const UiElement* HitTest(Vec2 screenPoint) const;
  /// `element` would take a pointer pressed at its centre now: shown, enabled and not covered
  /// there by another element.
  bool Reachable(const UiElement& element) const;
  /// The first joystick active in the scene, else any joystick; null when there is none.
  UiJoystick* FindJoystick() const;

  void AddCanvas(Canvas& canvas) { canvases_.emplace_back(&canvas); }
  void FrameStart() override;

 private:
  struct Placed {
    UiElement* element;
    UiRect area;     // reference pixels of its canvas
    float scale;     // screen pixels per reference pixel
    float artScale;  // screen pixels per art pixel, 0 when art stretches
    UiRect Screen() const {
      return {area.x * scale, area.y * scale, area.w * scale, area.h * scale};
    }
  };
  enum class Phase { Down, Move, Up };

  std::vector<Placed> Layout() const;
  UiElement* HandlerAt(const std::vector<Placed>& placed, Vec2 screenPoint) const;
  void Dispatch(Phase phase, int64_t id, Vec2 p, const UiElement* only);
  void Inject(const UiButton& button, Phase phase, bool thenUp);
  int64_t VirtualId(const std::string& name);
  UiButton* FindButton(std::string_view name) const;

  World& world_;
  Vec2 screen_{kDefaultWidth, kDefaultHeight};
  std::vector<Handle<Canvas>> canvases_;
  std::map<int64_t, Handle<UiElement>> held_;  // pointer id -> the element it holds
  std::map<std::string, int64_t, std::less<>> virtualIds_;
};

}  // namespace engine
