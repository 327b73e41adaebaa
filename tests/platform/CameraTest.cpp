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
