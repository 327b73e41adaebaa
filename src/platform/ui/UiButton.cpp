/*
 * Runs a button's bound action lists as pointer events arrive and derives its drawn look from the
 * same state. A hold opens in OnPointerDown and ends in OnPointerUp or OnPointerCancel; both
 * endings run the release actions, but only a lift over the button can go on to the click actions.
 * Look and DrawColor work from the current flags on each call, so no appearance is stored.
 */
#include "platform/ui/UiButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace engine {
namespace {
// Multiplied into the button's colour for each look.
struct ButtonTints {
  Color normal{1, 1, 1, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  Color focused{1, 0.8f, 0.3f, 1};
};
constexpr ButtonTints kTints{};
}  // namespace

UiButton& UiButton::OnPress(UiAction a) {
  onPress.push_back(std::move(a));
  return *this;
}
UiButton& UiButton::OnRelease(UiAction a) {
  onRelease.push_back(std::move(a));
  return *this;
}
UiButton& UiButton::OnClick(UiAction a) {
  onClick.push_back(std::move(a));
  return *this;
}

UiLook UiButton::Look() const {
  if (!interactable)
    return UiLook::Disabled;
  // A held button whose pointer has slid off falls through to focused or normal, though the hold
  // itself goes on.
  if (held_ && over_)
    return UiLook::Pressed;
  return focused ? UiLook::Focused : UiLook::Normal;
}

Color UiButton::DrawColor() const {
  switch (Look()) {
    case UiLook::Pressed:
      return color * kTints.pressed;
    case UiLook::Disabled:
      return color * kTints.disabled;
    case UiLook::Focused:
      return color * kTints.focused;
    case UiLook::Normal:
      break;
  }
  return color * kTints.normal;
}

bool UiButton::Shown() const {
  return Object().ActiveInScene();
}

void UiButton::Describe(UiDrawItem& item, float) const {
  item.kind = UiKind::Button;
  item.color = DrawColor();
  item.image = image;
  item.look = Look();
}

bool UiButton::AcceptsPointer() const {
  return IsActiveAndEnabled() && interactable && !held_;
}

void UiButton::OnPointerDown(const UiPointerEvent& e) {
  held_ = true;
  over_ = e.over;
  Run(onPress);
}

void UiButton::OnPointerMove(const UiPointerEvent& e) {
  over_ = e.over;
}

void UiButton::OnPointerUp(const UiPointerEvent& e) {
  // Cleared before any action runs, so a release action that reads Held() already sees false.
  held_ = false;
  over_ = false;
  Run(onRelease);
  // Tested after the release actions, so one that hides the button or clears interactable also
  // stops the click.
  if (e.over && interactable && IsActiveAndEnabled()) {
    LogInfo("button ", Object().name, " clicked");
    Run(onClick);
  }
}

void UiButton::OnPointerCancel() {
  held_ = false;
  over_ = false;
  Run(onRelease);
}

void UiButton::Run(const std::vector<UiAction>& actions) {
  // A copy: an action may rebind this button's actions.
  const std::vector<UiAction> run = actions;
  for (const UiAction& a : run) {
    GameObject* target = a.hasTarget ? a.target.Get() : &Object();
    if (!target) {
      LogDebug("button ", Object().name, ": the target of ", a.operation, " is gone; skipped");
      continue;
    }
    Registry::Invoke(*target, a.className, a.operation, a.arg);
  }
}

}  // namespace engine
