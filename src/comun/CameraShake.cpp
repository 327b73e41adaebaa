/*
 * Shakes a camera by raising the gains of its noise channel for a set time and then putting them
 * back to rest. Setting a flag asks for a shake; OnFrame then runs the matching step each frame
 * until that step clears the flag. The normal and the explosion shake differ in amplitude and
 * share the frequency, the duration and one timer.
 */
#include "comun/CameraShake.h"

#include "platform/core/World.h"

namespace caza {
namespace {

// The noise channel at rest.
struct RuidoEnReposo {
  float amplitud;
  float frecuencia;
};
constexpr RuidoEnReposo kReposo{0.0f, 1.0f};

// Both kinds share one elapsed time; each raises the gains until the time reaches ShakeDur,
// then puts them back to rest and clears its own flag.
void PasoDeSacudida(engine::CameraNoise& ruido, float amplitud, float frecuencia, float duracion,
                    float dt, float& transcurrido, bool& bandera) {
  // The time is tested before it grows: with a duration of 0.5 and frames of 0.25, two frames
  // shake and the third goes to rest.
  if (transcurrido < duracion) {
    ruido.amplitudeGain = amplitud;
    ruido.frequencyGain = frecuencia;
    transcurrido += dt;
  } else {
    ruido.amplitudeGain = kReposo.amplitud;
    ruido.frequencyGain = kReposo.frecuencia;
    // Zeroed at the end of a shake, so the next one starts with its full time. Setting the flag
    // again midway does not extend the shake.
    transcurrido = 0;
    bandera = false;
  }
}

}  // namespace

void CameraShake::Describe(engine::ClassBuilder<CameraShake>& c) {
  c.Current("cameraShake", &CameraShake::cameraShake)
      .Field("ShakeDur", &CameraShake::ShakeDur)
      .Field("ShakeAmpli", &CameraShake::ShakeAmpli)
      .Field("ShakeAmpliExplo", &CameraShake::ShakeAmpliExplo)
      .Field("ShakeFreq", &CameraShake::ShakeFreq)
      .Field("startShake", &CameraShake::startShake)
      .Field("startShakeExplo", &CameraShake::startShakeExplo)
      .Field("ShakeElapsedTime", &CameraShake::ShakeElapsedTime)
      .Field("VirtualCamera", &CameraShake::VirtualCamera)
      .Field("virtualCameraNoise", &CameraShake::virtualCameraNoise);
}

void CameraShake::OnFirstFrame() {
  cameraShake = this;
  // A startShake already set by now, by scene data for example, is dropped.
  startShake = false;
  // The noise channel is looked up once, here; while its handle is empty the shake steps do
  // nothing.
  if (engine::CameraRig* rig = VirtualCamera.Get())
    virtualCameraNoise = rig->Noise();
}

void CameraShake::OnFrame() {
  if (startShake)
    StartShakeCamera();
  // Runs after the normal shake, so when both raise the gains in one frame the explosion's
  // amplitude stands.
  if (startShakeExplo)
    StartShakeCameraExlpo();
}

void CameraShake::StartShakeCamera() {
  engine::CameraNoise* ruido = virtualCameraNoise.Get();
  // Leaving here keeps the flag and the elapsed time, so the request stays pending.
  if (!VirtualCamera || !ruido)
    return;
  PasoDeSacudida(*ruido, ShakeAmpli, ShakeFreq, ShakeDur, GetWorld().DeltaTime(), ShakeElapsedTime,
                 startShake);
}

void CameraShake::StartShakeCameraExlpo() {
  engine::CameraNoise* ruido = virtualCameraNoise.Get();
  if (!VirtualCamera || !ruido)
    return;
  PasoDeSacudida(*ruido, ShakeAmpliExplo, ShakeFreq, ShakeDur, GetWorld().DeltaTime(),
                 ShakeElapsedTime, startShakeExplo);
}

}  // namespace caza
