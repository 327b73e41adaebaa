#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace engine {

/// The noise channel of a camera rig: how far (`amplitudeGain`) and how fast (`frequencyGain`)
/// the view shakes. At rest: amplitude 0, frequency 1.
class CameraNoise : public Component {
 public:
  float amplitudeGain = 0;
  float frequencyGain = 1;

  /// The view's offset at `time` seconds, world units: a smooth wobble scaled by both gains.
  Vec2 Offset(double time) const;
};

/// A camera rig: it looks at its follow target (its own position without one), shaken by the
/// CameraNoise on the same object when there is one, and kept inside its bounds when it has them.
class CameraRig : public Component {
 public:
  ObjectHandle follow;
  Vec2 offset;  ///< Added to the followed position, world units.

  /// The rig's noise channel; null when the rig has none.
  CameraNoise* Noise() const { return Object().Get<CameraNoise>(); }
  /// Keeps every view inside the world rectangle from `min` to `max` (corners in either order).
  void SetBounds(Vec2 min, Vec2 max);
  /// Lets the view go anywhere again.
  void ClearBounds() { bounded_ = false; }
  bool Bounded() const { return bounded_; }
  Vec2 BoundsMin() const { return min_; }
  Vec2 BoundsMax() const { return max_; }
  /// Where the rig looks at `time` seconds, shake included, for a view `viewSize` world units
  /// across: the whole view inside the bounds, and centred on them along an axis where they are
  /// narrower than the view.
  Vec2 ViewCentre(double time, Vec2 viewSize = {}) const;

 private:
  bool bounded_ = false;
  Vec2 min_, max_;
};

/// Screen pixels per world unit for pixel art of `artPixelsPerUnit` on a screen `screenHeight`
/// pixels tall, showing about `visibleHeight` world units: the nearest whole number of screen
/// pixels per art pixel (at least 1), so every art pixel is drawn the same size. A
/// non-positive art density or height gives the plain `screenHeight / visibleHeight`.
float PixelArtPixelsPerUnit(float screenHeight, float visibleHeight, int artPixelsPerUnit);

/// The scene's camera: it shows `visibleHeight` world units top to bottom on any screen, and as
/// much width as the screen's aspect ratio gives. It looks through `rig` when set.
class Camera : public Component {
 public:
  float visibleHeight = 10;
  /// Art pixels per world unit of the world's pixel art; when set (above 0), `visibleHeight` is
  /// only the height aimed at and the view is sized so art pixels land on whole screen pixels.
  int artPixelsPerUnit = 0;
  Color background{0, 0, 0, 1};
  Handle<CameraRig> rig;

  /// The first enabled camera active in the scene; null when there is none.
  static Camera* Main(const World& world);
  /// World units shown across and top to bottom on a screen of `screen` pixels; zero for a
  /// screen with no height.
  Vec2 ViewSize(Vec2 screen) const;
  /// The centre of the view at `time` seconds on a screen of `screen` pixels: the rig's view
  /// (bounded for that screen's view size), else the camera's position.
  Vec2 ViewCentre(double time, Vec2 screen = {}) const;
  /// Screen pixels per world unit on a screen `screenHeight` pixels tall.
  float PixelsPerUnit(float screenHeight) const;
  /// A world point on a screen of `screen` pixels (origin top-left, y down), at `time`.
  Vec2 WorldToScreen(Vec2 world, Vec2 screen, double time) const;
  Vec2 ScreenToWorld(Vec2 pixel, Vec2 screen, double time) const;
};

}  // namespace engine
