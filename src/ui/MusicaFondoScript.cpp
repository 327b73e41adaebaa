#include "ui/MusicaFondoScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace caza {
void MusicaFondoScript::Describe(engine::ClassBuilder<MusicaFondoScript>& c) {
  c.Field("instance", &MusicaFondoScript::instance);
}

void MusicaFondoScript::OnCreate() {
  engine::GameObject* vivo = instance.Get();
  if (vivo && vivo != &Object()) {
    // The music already playing goes on; this copy must not start a second voice even for the
    // one frame before its removal, so it is silenced and switched off before anything plays.
    if (auto* fuente = Object().Get<engine::AudioSource>()) {
      fuente->playOnCreate = false;
      fuente->Stop();
    }
    Object().SetActive(false);
    Object().Remove();
    engine::LogDebug("MusicaFondoScript: ", Object().name, " removed; the music playing goes on");
    return;
  }
  instance = &Object();
  Object().persistent = true;
}

}  // namespace caza
