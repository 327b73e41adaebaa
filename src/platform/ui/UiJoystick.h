#pragma once
#include <string>

#include "platform/ui/UiElement.h"

namespace engine {

/// Which axes a joystick reports; the other one stays 0.
enum class UiAxes { Both, Horizontal, Vertical };

/// The on-screen joystick: a finger pressed on its area drags the thumb; the values run from −1
/// to 1 (vertical positive upward), read 0 inside the dead zone and return to 0 when the finger
/// lifts. The thumb travels `handleRange` times half the area's smaller side. Hidden or switched
/// off, it lets go, reads (0, 0) and takes no input.
class UiJoystick : public UiElement {
 public:
  std::string image;
  std::string thumbImage;
  Vec2 thumbSize{80, 80};  ///< Reference pixels.
  float handleRange = 1;
  float deadZone = 0;  ///< Fraction of the full push below which the stick reads (0, 0).
  UiAxes axes = UiAxes::Both;
  /// Each snapped axis reads −1, 0 or 1: 0 when the push is within 22.5° of the other axis.
  bool snapX = false;
  bool snapY = false;
  /// Floating: a press starts the stick where it lands (base and thumb move there) instead of at
  /// the area's centre, and it goes back to its area on release. Presses reach it through any
  /// element of its object, such as a wide catch area laid under the other controls.
  bool floating = false;

  float Horizontal() const;
  float Vertical() const;
  /// Sets the stick as a push of `raw` would (each −1 to 1, y up): dead zone, length capped at 1,
  /// axes. What the scripted driver and tests use. Ignored (reads (0, 0)) while hidden or off.
  void SetInput(Vec2 raw);
  /// Back to the centre, values (0, 0).
  void Release();
  bool Held() const { return held_; }
  /// The thumb's offset from the area's centre for a travel `radius` (same units, y down).
  Vec2 ThumbOffset(float radius) const { return {input_.x * radius, -input_.y * radius}; }
  /// Where the stick's centre sits now, from its area's centre, reference pixels (y down); (0, 0)
  /// unless a floating stick is held.
  Vec2 Origin() const { return origin_; }

  void Describe(UiDrawItem& item, float scale) const override;
  bool HandlesPointer() const override { return true; }
  bool AcceptsPointer() const override { return IsActiveAndEnabled() && !held_; }
  void OnPointerDown(const UiPointerEvent& e) override;
  void OnPointerMove(const UiPointerEvent& e) override;
  void OnPointerUp(const UiPointerEvent& e) override;
  void OnPointerCancel() override { Release(); }

 protected:
  void OnActiveChanged(bool activeInScene) override;
  void OnEnabledChanged() override;

 private:
  float Radius(const UiRect& r) const;
  void Drag(const UiPointerEvent& e);
  Vec2 input_;
  Vec2 origin_;
  bool held_ = false;
};

}  // namespace engine
