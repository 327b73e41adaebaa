/*
 * Turns world positions into screen pixels and back, for a view that can follow an object, shake
 * and stay inside bounds. Both conversions take their scale from PixelsPerUnit and their centre
 * from Camera::ViewCentre, which hands the rig a view size derived from that same scale. Results
 * depend on the time and screen passed in, so a round trip needs the same values for both.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace engine {
namespace {
// The noise profile: at gains of 1 the view wanders up to `amplitude` world units, mixing two
// sines per axis at `frequencies` hertz so the shake never looks periodic.
struct NoiseProfile {
  float amplitude = 0.02f;
  float frequencies[2] = {7.3f, 11.9f};
  float phaseY = 1.7f;
};
constexpr NoiseProfile kNoise{};
constexpr double kTwoPi = 6.283185307179586;
constexpr float kMinVisibleHeight = 0.001f;

// The view's centre along one axis so that a view `size` wide stays within [lo, hi].
float Inside(float centre, float size, float lo, float hi) {
  // Tested first because std::clamp needs its low limit no greater than its high one. With bounds
  // 0 to 10, a view 4 wide keeps its centre in 2 to 8, while one 12 wide sits at 5.
  if (hi - lo <= size)
    return (lo + hi) * 0.5f;
  const float half = size * 0.5f;
  return std::clamp(centre, lo + half, hi - half);
}
}  // namespace

Vec2 CameraNoise::Offset(double time) const {
  const double f = frequencyGain;
  auto wave = [&](double phase) {
    // Halving the sum of two sines keeps the wave within -1 to 1, so `reach` limits the shift on
    // each axis.
    return 0.5 * (std::sin(kTwoPi * kNoise.frequencies[0] * f * time + phase) +
                  std::sin(kTwoPi * kNoise.frequencies[1] * f * time + 2 * phase));
  };
  const float reach = kNoise.amplitude * amplitudeGain;
  return {reach * static_cast<float>(wave(0)), reach * static_cast<float>(wave(kNoise.phaseY))};
}

void CameraRig::SetBounds(Vec2 min, Vec2 max) {
  bounded_ = true;
  min_ = {std::min(min.x, max.x), std::min(min.y, max.y)};
  max_ = {std::max(min.x, max.x), std::max(min.y, max.y)};
}

Vec2 CameraRig::ViewCentre(double time, Vec2 viewSize) const {
  const GameObject* target = follow ? follow.Get() : &Object();
  Vec2 centre = target->Position().XY() + offset;
  if (const CameraNoise* noise = Noise(); noise && noise->IsActiveAndEnabled())
    centre = centre + noise->Offset(time);
  // Bounds are applied after the shake, so noise cannot push the view past an edge.
  if (!bounded_)
    return centre;
  return {Inside(centre.x, viewSize.x, min_.x, max_.x),
          Inside(centre.y, viewSize.y, min_.y, max_.y)};
}

Camera* Camera::Main(const World& world) {
  for (GameObject* o : world.Objects()) {
    Camera* c = o->Get<Camera>();
    if (c && c->IsActiveAndEnabled())
      return c;
  }
  return nullptr;
}

Vec2 Camera::ViewSize(Vec2 screen) const {
  if (!(screen.y > 0))
    return {};
  const float ppu = PixelsPerUnit(screen.y);
  return {screen.x / ppu, screen.y / ppu};
}

Vec2 Camera::ViewCentre(double time, Vec2 screen) const {
  const CameraRig* r = rig.Get();
  return r ? r->ViewCentre(time, ViewSize(screen)) : Object().Position().XY();
}

float PixelArtPixelsPerUnit(float screenHeight, float visibleHeight, int artPixelsPerUnit) {
  const float plain = screenHeight / std::max(visibleHeight, kMinVisibleHeight);
  if (artPixelsPerUnit <= 0 || !(screenHeight > 0))
    return plain;
  const float art = static_cast<float>(artPixelsPerUnit);
  // With 1080 pixels for 10 units and 16 art pixels per unit, 108 / 16 = 6.75 rounds to 7, giving
  // 112 pixels per unit and about 9.6 units in view.
  const float whole = std::max(1.0f, std::round(plain / art));
  return whole * art;
}

float Camera::PixelsPerUnit(float screenHeight) const {
  return PixelArtPixelsPerUnit(screenHeight, visibleHeight, artPixelsPerUnit);
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screen, double time) const {
  const float ppu = PixelsPerUnit(screen.y);
  const Vec2 d = world - ViewCentre(time, screen);
  return {screen.x * 0.5f + d.x * ppu, screen.y * 0.5f - d.y * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel, Vec2 screen, double time) const {
  const float ppu = PixelsPerUnit(screen.y);
  const Vec2 c = ViewCentre(time, screen);
  return {c.x + (pixel.x - screen.x * 0.5f) / ppu, c.y - (pixel.y - screen.y * 0.5f) / ppu};
}

}  // namespace engine
