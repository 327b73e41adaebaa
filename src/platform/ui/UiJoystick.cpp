/*
 * Turns a dragged pointer, or a scripted push, into a stick value no longer than 1. Pointer events
 * go through Drag into SetInput, which filters the push and stores it in input_; Horizontal and
 * Vertical snap only when read, so the thumb still follows the unsnapped push. Release resets the
 * hold, the value and the floating origin together.
 */
#include "platform/ui/UiJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"

namespace engine {
namespace {
// A snapped axis reads 0 while the push lies within this angle of the other axis.
constexpr float kSnapDegrees = 22.5f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

float Snap(float along, float across) {
  if (along == 0)
    return 0;
  // Example: along 0.3 and across 0.9 lie 71.6 degrees off the axis, past the 67.5 limit, so 0;
  // along 0.5 gives 60.9 degrees, so 1.
  const float degreesOffAxis = std::atan2(std::fabs(across), std::fabs(along)) * kRadToDeg;
  if (degreesOffAxis > 90.0f - kSnapDegrees)
    return 0;
  return along > 0 ? 1.0f : -1.0f;
}
}  // namespace

float UiJoystick::Horizontal() const {
  return snapX ? Snap(input_.x, input_.y) : input_.x;
}
float UiJoystick::Vertical() const {
  return snapY ? Snap(input_.y, input_.x) : input_.y;
}

void UiJoystick::SetInput(Vec2 raw) {
  if (!IsActiveAndEnabled()) {
    input_ = {};
    return;
  }
  if (axes == UiAxes::Horizontal)
    raw.y = 0;
  if (axes == UiAxes::Vertical)
    raw.x = 0;
  if (!std::isfinite(raw.x) || !std::isfinite(raw.y))
    raw = {};
  const float length = raw.Length();
  if (length <= deadZone || length == 0) {
    input_ = {};
  } else {
    // Scaling both axes keeps the direction: (1, 1) becomes about (0.71, 0.71).
    input_ = length > 1 ? raw * (1.0f / length) : raw;
  }
}

void UiJoystick::Release() {
  held_ = false;
  input_ = {};
  origin_ = {};
}

// A push cannot outlast the stick: a player who dies mid-run stops running.
void UiJoystick::OnActiveChanged(bool activeInScene) {
  if (!activeInScene)
    Release();
}
void UiJoystick::OnEnabledChanged() {
  if (!Enabled())
    Release();
}

float UiJoystick::Radius(const UiRect& r) const {
  return std::min(r.w, r.h) * 0.5f * handleRange;
}

void UiJoystick::Drag(const UiPointerEvent& e) {
  const float radius = Radius(e.rect);
  if (radius <= 0) {
    input_ = {};
    return;
  }
  const Vec2 d = e.point - (e.rect.Centre() + origin_);
  // The y sign flips because screen y grows downward while the stick's grows upward.
  SetInput({d.x / radius, -d.y / radius});
}

void UiJoystick::OnPointerDown(const UiPointerEvent& e) {
  held_ = true;
  // Set before Drag, so a floating stick starts with a zero push wherever the finger lands.
  origin_ = floating ? e.point - e.rect.Centre() : Vec2{};
  Drag(e);
}
void UiJoystick::OnPointerMove(const UiPointerEvent& e) {
  Drag(e);
}
void UiJoystick::OnPointerUp(const UiPointerEvent&) {
  Release();
}

void UiJoystick::Describe(UiDrawItem& item, float scale) const {
  item.kind = UiKind::Joystick;
  item.color = color;
  item.image = image;
  item.thumbImage = thumbImage;
  // origin_ is in reference pixels and the rectangle in screen pixels; the shift must come before
  // the thumb's centre is taken from it.
  item.rect.x += origin_.x * scale;
  item.rect.y += origin_.y * scale;
  const Vec2 centre = item.rect.Centre() + ThumbOffset(Radius(item.rect));
  const Vec2 half = thumbSize * (0.5f * scale);
  item.thumb = {centre.x - half.x, centre.y - half.y, half.x * 2, half.y * 2};
}

}  // namespace engine
