#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Template.h"

namespace caza {

/// Holds the sound templates several components share. A copy of a template plays its sound
/// once and removes itself.
class SoundManager : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<SoundManager>& c);

  /// The current sound manager; each one registers itself when it is created.
  static inline engine::Handle<SoundManager> soundManager;

  engine::TemplateRef SonidoKaching = nullptr;
  engine::TemplateRef SonidoError = nullptr;
  engine::TemplateRef SonidoRecompensa = nullptr;
  engine::TemplateRef SonidoSaltoMiniJuego = nullptr;
  engine::TemplateRef SonidoBoton = nullptr;

  /// Plays the button sound; canvas buttons invoke it.
  void InstanciarSonidoBoton();

  /// Plays one of the current sound manager's templates, with no position or parent; with no
  /// current sound manager it logs once per scene and does nothing. Null when nothing played.
  static engine::GameObject* Reproducir(engine::TemplateRef SoundManager::*sonido);

 protected:
  void OnCreate() override;
};

}  // namespace caza
