/*
 * Plays sounds by instantiating templates that the current manager holds. A new component makes
 * itself current in OnCreate; Reproducir then takes the sound as a member pointer and reads that
 * manager's template, so callers need no manager of their own.
 */
#include "ui/SoundManager.h"

#include <string>

#include "platform/Log.h"

namespace caza {
namespace {

// Initialising this constant registers the class, without an install call.
const bool kRegistered =
    engine::RegisterClass<SoundManager>("SoundManager", SoundManager::Describe);

// One line per scene, not per sound, when a scene has no sound manager.
std::string gEscenaSinSoundManager;

}  // namespace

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

engine::GameObject* SoundManager::Reproducir(engine::TemplateRef SoundManager::*sonido) {
  SoundManager* actual = soundManager.Get();
  if (!actual) {
    if (engine::World::Exists()) {
      const std::string& escena = engine::World::Current().SceneName();
      // Only the last scene is remembered: misses in scenes A, A, B, A log three lines.
      if (escena != gEscenaSinSoundManager) {
        gEscenaSinSoundManager = escena;
        engine::LogDebug("SoundManager: no current sound manager in scene ", escena,
                         "; sound skipped");
      }
    }
    // Callers must expect null here: without a manager the sound is skipped.
    return nullptr;
  }
  return actual->GetWorld().Instantiate(actual->*sonido);
}

}  // namespace caza
