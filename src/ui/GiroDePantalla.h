#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Ui.h"

namespace caza {

/// The game is played in landscape: while the screen is taller than wide the card `AvisoGirar`
/// shows over the scene. A level running behind it pauses as its pause button would, so the
/// pause panel is open when the card goes; a scene that `congela` (a mini-game, with no pause
/// of its own) stands frozen while the card shows and runs on when it goes.
class GiroDePantalla : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<GiroDePantalla>& c);

  engine::ObjectHandle AvisoGirar;
  engine::Handle<engine::UiButton> BotonPausa;  ///< The level's pause button; none elsewhere.
  engine::ObjectHandle PanelPausa;
  bool congela = false;

  /// The screen is taller than wide now.
  bool Vertical() const;

 protected:
  void OnFirstFrame() override { Seguir(); }
  void OnFrame() override { Seguir(); }

 private:
  void Seguir();
  void Mostrar();
  void Quitar();
  bool mostrando_ = false;
  bool congelado_ = false;  // this card froze the scene, so its going lets it run again
};

}  // namespace caza
