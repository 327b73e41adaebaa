#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"

namespace caza {

/// Shakes the level camera for a fixed time whenever `startShake` is set.
class CameraShake : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<CameraShake>& c);

  static inline engine::Handle<CameraShake> cameraShake;

  float ShakeDur = 0;
  float ShakeAmpli = 0;
  float ShakeFreq = 0;
  bool startShake = false;
  bool startShakeExplo = false;
  engine::Handle<engine::CameraRig> VirtualCamera;

  float ShakeAmpliExplo = 13;  ///< Explosion amplitude; scene data may change it.

  void StartShakeCamera();
  void StartShakeCameraExlpo();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  float ShakeElapsedTime = 0;
  engine::Handle<engine::CameraNoise> virtualCameraNoise;
};

}  // namespace caza
