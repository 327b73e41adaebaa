#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/UiElement.h"

namespace engine {

/// The root of a UI tree. Its elements are laid out in reference pixels and scaled with the
/// screen's height, so the canvas always shows `referenceSize.y` reference pixels top to bottom
/// and as many across as the screen's aspect ratio gives: corner- and edge-anchored elements
/// stay at their corners and edges on any phone.
class Canvas : public Component {
 public:
  Vec2 referenceSize{1920, 1080};
  /// Reference pixels per art pixel of the interface's pixel art, or 0. When set, the scale is
  /// rounded down so one art pixel covers a whole number of screen pixels (at least one), and
  /// the art of images, buttons and joysticks is drawn at that size instead of stretched.
  float artPixel = 0;
  /// Canvases with higher orders are drawn over (and take pointers before) lower ones.
  int32_t sortingOrder = 0;

  /// Screen pixels per reference pixel for a screen of `screen` pixels.
  float ScaleFor(Vec2 screen) const;
  /// Screen pixels per art pixel for that screen: a whole number, or 0 without `artPixel`.
  float ArtScaleFor(Vec2 screen) const;
  /// The whole canvas in reference pixels for that screen.
  UiRect AreaFor(Vec2 screen) const;

 protected:
  void OnCreate() override;
};

}  // namespace engine
