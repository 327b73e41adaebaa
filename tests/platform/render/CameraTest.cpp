#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace {

using namespace engine;

struct CameraScene {
  World world;
  GameObject& player = world.CreateObject("Player");
  GameObject& rigObject = world.CreateObject("VirtualCamera");
  CameraRig* rig = rigObject.Add<CameraRig>();
  CameraNoise* noise = rigObject.Add<CameraNoise>();
  GameObject& cameraObject = world.CreateObject("MainCamera");
  Camera* camera = cameraObject.Add<Camera>();
  CameraScene() {
    player.SetPosition(Vec2{3, -2});
    rig->follow = &player;
    camera->rig = rig;
    camera->visibleHeight = 10;
  }
};

TEST(Camera, RestingNoiseDoesNotMoveTheViewAndRaisedGainsShakeItWithinReach) {
  CameraScene s;
  for (double t : {0.0, 0.13, 1.7, 42.0}) {
    EXPECT_EQ(s.camera->ViewCentre(t), (Vec2{3, -2})) << t;
  }
  s.noise->amplitudeGain = 13;
  s.noise->frequencyGain = 2;
  float largest = 0;
  for (int i = 0; i < 200; ++i) {
    const Vec2 d = s.camera->ViewCentre(i * 0.01) - Vec2{3, -2};
    largest = std::max(largest, std::max(std::fabs(d.x), std::fabs(d.y)));
  }
  EXPECT_GT(largest, 0.0f);
  EXPECT_LT(largest, 13 * 0.02f + 1e-4f);
  // Without a noise channel the rig reports none, and follows without shaking.
  s.noise->SetEnabled(false);
  EXPECT_EQ(s.camera->ViewCentre(0.37), (Vec2{3, -2}));
  EXPECT_EQ(s.world.CreateObject("Otra").Add<CameraRig>()->Noise(), nullptr);
}

TEST(Camera, KeepsItsVisibleHeightOnEveryScreenAndMapsBothWays) {
  CameraScene s;
  for (Vec2 screen : {Vec2{1920, 1080}, Vec2{2400, 1080}, Vec2{1280, 720}}) {
    // The view's top edge is always 5 units above the centre; the width follows the aspect.
    const Vec2 top = s.camera->WorldToScreen({3, 3}, screen, 0);
    EXPECT_NEAR(top.y, 0, 1e-3f);
    EXPECT_NEAR(top.x, screen.x / 2, 1e-3f);
    const Vec2 back = s.camera->ScreenToWorld({100, 200}, screen, 0);
    const Vec2 again = s.camera->WorldToScreen(back, screen, 0);
    EXPECT_NEAR(again.x, 100, 1e-3f);
    EXPECT_NEAR(again.y, 200, 1e-3f);
  }
  EXPECT_EQ(Camera::Main(s.world), s.camera);
  s.cameraObject.SetActive(false);
  EXPECT_EQ(Camera::Main(s.world), nullptr);
}

// The view's corners on a screen of `screen` pixels, world units.
struct Vista {
  Vec2 min, max;
};
Vista VistaDe(const Camera& camera, Vec2 screen, double t) {
  const Vec2 a = camera.ScreenToWorld({0, screen.y}, screen, t);
  const Vec2 b = camera.ScreenToWorld({screen.x, 0}, screen, t);
  return {a, b};
}

TEST(Camera, ABoundedRigNeverShowsOutsideItsBoundsShakeIncluded) {
  CameraScene s;
  s.rig->SetBounds({20, 8}, {-20, -8});  // corners in either order
  s.noise->amplitudeGain = 40;           // a shake of up to 0.8 units
  const Vec2 screen{1920, 1080};         // 17.8 x 10 units in view
  for (Vec2 p : {Vec2{-20, 8}, Vec2{20, -8}, Vec2{100, 0}, Vec2{-19, -7.9f}, Vec2{0, 0}}) {
    s.player.SetPosition(p);
    for (int i = 0; i < 50; ++i) {
      const Vista v = VistaDe(*s.camera, screen, i * 0.013);
      EXPECT_GE(v.min.x, -20 - 1e-3f) << p.x << "," << p.y;
      EXPECT_LE(v.max.x, 20 + 1e-3f) << p.x << "," << p.y;
      EXPECT_GE(v.min.y, -8 - 1e-3f) << p.x << "," << p.y;
      EXPECT_LE(v.max.y, 8 + 1e-3f) << p.x << "," << p.y;
    }
  }
  // Away from the edges the shake still shows.
  s.player.SetPosition(Vec2{0, 0});
  EXPECT_NE(s.camera->ViewCentre(0.013, screen), (Vec2{0, 0}));
  // Bounds narrower than the view (here in height) centre it on that axis only.
  s.rig->SetBounds({-20, 2}, {20, 6});
  s.player.SetPosition(Vec2{-30, -30});
  const Vec2 c = s.camera->ViewCentre(0.5, screen);
  EXPECT_FLOAT_EQ(c.y, 4);
  EXPECT_NEAR(c.x, -20 + screen.x / 108 / 2, 1e-3f);
  s.rig->ClearBounds();
  EXPECT_NEAR(s.camera->ViewCentre(0.5, screen).y, -30, 1);
}

}  // namespace

namespace {

// The world's pixel art at one whole scale per screen: the nearest whole number of screen pixels
// per art pixel for the height aimed at, never below one.
TEST(Camera, PixelArtSnapsToTheNearestWholeScalePerScreen) {
  struct Caso {
    float alto, vista;
    int arte;
    float esperado;
  };
  const Caso casos[] = {
      {720, 10, 16, 80},    // 4.5 art pixels rounds up to 5
      {1080, 10, 16, 112},  // 6.75 → 7
      {768, 10, 16, 80},    // 4.8 → 5
      {700, 10, 16, 64},    // 4.375 → 4
      {100, 10, 16, 16},    // under one: kept at one
      {720, 10, 0, 72},     // no art density: the plain view
      {0, 10, 16, 0},       // no screen: nothing to snap
  };
  for (const Caso& c : casos) {
    EXPECT_FLOAT_EQ(engine::PixelArtPixelsPerUnit(c.alto, c.vista, c.arte), c.esperado)
        << c.alto << " px, " << c.arte << " art px";
  }
  engine::World world;
  auto* camera = world.CreateObject("MainCamera").Add<engine::Camera>();
  camera->visibleHeight = 10;
  camera->artPixelsPerUnit = 16;
  EXPECT_FLOAT_EQ(camera->PixelsPerUnit(720), 80);
  // A screen point maps back through the same scale.
  const engine::Vec2 p = camera->ScreenToWorld({640 + 80, 360}, {1280, 720}, 0);
  EXPECT_FLOAT_EQ(p.x, 1);
}

}  // namespace
