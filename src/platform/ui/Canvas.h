#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/UiElement.h"

namespace engine {

/// The root of a UI tree. Its elements are laid out in reference pixels and scaled with the
/// screen's height, so the canvas always shows `referenceSize.y` reference pixels top to bottom
/// and as many across as the screen's aspect ratio gives: corner- and edge-anchored elements
/// stay at their corners and edges on any phone, and a layout keeps its proportions at every
/// size.
class Canvas : public Component {
 public:
  Vec2 referenceSize{1920, 1080};
  /// Reference pixels per art pixel of the interface's pixel art, or 0. When set, the art of
  /// images, buttons and joysticks is drawn at a whole number of screen pixels to the art pixel
  /// (the largest that fits the layout's size, at least one) instead of stretched.
  float artPixel = 0;
  /// The narrowest width-to-height ratio the layout is made for, or 0. On a narrower screen (a
  /// phone held upright) the scale comes from the width instead, so the canvas is never
  /// narrower than this and taller than `referenceSize.y`.
  float narrowestAspect = 0;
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
