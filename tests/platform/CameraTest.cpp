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
