/*
 * Plays shared sounds by instantiating templates held by the current manager. OnCreate publishes
 * each new manager in a static handle, replacing the one before, and Reproducir reads that handle
 * on each call.
 */
#include "comun/SoundManager.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace caza {
void SoundManager::Describe(engine::ClassBuilder<SoundManager>& c) {
  c.Current("soundManager", &SoundManager::soundManager)
      .Field("SonidoKaching", &SoundManager::SonidoKaching)
      .Field("SonidoError", &SoundManager::SonidoError)
      .Field("SonidoRecompensa", &SoundManager::SonidoRecompensa)
      .Field("SonidoSaltoMiniJuego", &SoundManager::SonidoSaltoMiniJuego)
      .Field("SonidoBoton", &SoundManager::SonidoBoton)
      .Operation("InstanciarSonidoBoton", &SoundManager::InstanciarSonidoBoton);
}

void SoundManager::OnCreate() {
  soundManager = this;
}

void SoundManager::InstanciarSonidoBoton() {
  GetWorld().Instantiate(SonidoBoton);
}

// The pointer to member lets a caller name a sound without holding a manager; it is resolved only
// once a current one is found.
engine::GameObject* SoundManager::Reproducir(engine::TemplateRef SoundManager::*sonido) {
  SoundManager* actual = soundManager.Get();
  if (!actual) {
    // Without a world there is no scene to name in the log, so the call just returns null.
    if (engine::World::Exists()) {
      engine::World& world = engine::World::Current();
      world.LogOncePerScene("SoundManager: no current sound manager in scene " + world.SceneName() +
                            "; sound skipped");
    }
    return nullptr;
  }
  return actual->GetWorld().Instantiate(actual->*sonido);
}

}  // namespace caza
