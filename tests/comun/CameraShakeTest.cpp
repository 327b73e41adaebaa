#include <gtest/gtest.h>

#include "Pasos.h"
#include "comun/CameraShake.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace {

using namespace engine;
using caza::CameraShake;

using caza::prueba::Frames;
constexpr float kAmpli = 5.0f;
constexpr float kExplo = 13.0f;
constexpr float kFreq = 2.0f;

// A rig with its noise channel and a shake of 0.21 s, past its first frame.
struct ShakeScene {
  World world;
  GameObject& rigObject = world.CreateObject("VirtualCamera");
  CameraRig* rig = rigObject.Add<CameraRig>();
  CameraNoise* noise = rigObject.Add<CameraNoise>();
  CameraShake* shake = rigObject.Add<CameraShake>();

  explicit ShakeScene(bool withRig = true) {
    if (withRig)
      shake->VirtualCamera = rig;
    shake->ShakeDur = 0.21f;
    shake->ShakeAmpli = kAmpli;
    shake->ShakeFreq = kFreq;
    Frames(world, 1);
  }
  bool Raised() const { return noise->amplitudeGain == kAmpli && noise->frequencyGain == kFreq; }
  bool AtRest() const { return noise->amplitudeGain == 0.0f && noise->frequencyGain == 1.0f; }
  // Frames run until the gains come back to rest, at most `limit`; how many were raised.
  int RaisedFramesUntilRest(int limit = 100, bool requestEveryFrame = false) {
    for (int i = 0; i < limit; ++i) {
      if (requestEveryFrame)
        shake->startShake = true;
      Frames(world, 1);
      if (AtRest())
        return i;
      EXPECT_TRUE(Raised()) << "frame " << i + 1;
    }
    return -1;
  }
};

TEST(CameraShake, RegistersOnItsFirstFrameAndDropsEarlierRequests) {
  World world;
  GameObject& o = world.CreateObject("VirtualCamera");
  auto* rig = o.Add<CameraRig>();
  auto* noise = o.Add<CameraNoise>();
  auto* shake = o.Add<CameraShake>();
  shake->VirtualCamera = rig;
  shake->ShakeDur = 0.21f;
  shake->ShakeAmpli = kAmpli;
  shake->startShake = true;
  EXPECT_EQ(CameraShake::cameraShake.Get(), nullptr);
  Frames(world, 1);
  EXPECT_EQ(CameraShake::cameraShake.Get(), shake);
  EXPECT_FALSE(shake->startShake);
  EXPECT_EQ(noise->amplitudeGain, 0.0f);
}

TEST(CameraShake, ARequestOfPointTwoOneSecondsRaisesThirteenFramesAndRestsOnTheFourteenth) {
  ShakeScene s;
  s.shake->startShake = true;
  EXPECT_EQ(s.RaisedFramesUntilRest(), 13);
  EXPECT_FALSE(s.shake->startShake);
  // The frame after the end, a new request starts a full shake again.
  s.shake->startShake = true;
  EXPECT_EQ(s.RaisedFramesUntilRest(), 13);
}

TEST(CameraShake, RequestsDuringAShakeDoNotLengthenIt) {
  ShakeScene s;
  s.shake->startShake = true;
  EXPECT_EQ(s.RaisedFramesUntilRest(100, true), 13);
}

TEST(CameraShake, ElapsedTimeStandsStillAtTimeScaleZero) {
  ShakeScene s;
  s.shake->startShake = true;
  Frames(s.world, 5);
  s.world.SetTimeScale(0);
  Frames(s.world, 300);
  EXPECT_TRUE(s.Raised());
  EXPECT_TRUE(s.shake->startShake);
  s.world.SetTimeScale(1);
  EXPECT_EQ(s.RaisedFramesUntilRest(), 8);
}

TEST(CameraShake, ExplosionShakeUsesItsOwnAmplitudeAndClearsItsOwnFlag) {
  ShakeScene s;
  s.shake->startShakeExplo = true;
  Frames(s.world, 1);
  EXPECT_EQ(s.noise->amplitudeGain, kExplo);
  EXPECT_EQ(s.noise->frequencyGain, kFreq);
  Frames(s.world, 13);
  EXPECT_TRUE(s.AtRest());
  EXPECT_FALSE(s.shake->startShakeExplo);
  EXPECT_FALSE(s.shake->startShake);
}

TEST(CameraShake, WithoutARigRequestsStayPending) {
  ShakeScene s(false);
  s.shake->startShake = true;
  Frames(s.world, 30);
  EXPECT_TRUE(s.shake->startShake);
  EXPECT_TRUE(s.AtRest());
}

}  // namespace
