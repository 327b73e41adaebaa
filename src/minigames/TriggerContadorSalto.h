#pragma once
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Template.h"
#include "platform/ui/UiElement.h"

namespace caza {

/// The mini-games' counting trigger: every obstacle that reaches it scores a point, and the 30th
/// freezes the game and shows the completion panel. It also holds the game-over panel that an
/// obstacle touching the player shows, and closes the mini-game when a panel control is pressed.
class TriggerContadorSalto : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<TriggerContadorSalto>& c);

  /// The current counting trigger; each one registers itself when it is created.
  static inline engine::Handle<TriggerContadorSalto> triggerContadorSalto;

  engine::Handle<engine::UiText> ContadorMiniJuegoSaltoText;
  int32_t Contador = 0;
  engine::ObjectHandle PantallaMiniJuegoCompletado;
  engine::ObjectHandle PantallaGameOver;
  engine::TemplateRef SonidoCoin = nullptr;

  /// The first press of a panel control, bound before the control's own actions: from then on
  /// the spawners make nothing, the obstacles stand and touch nothing, and every control of both
  /// panels stops taking presses, so the motherboard and the advert check run once and the
  /// scaled wait before the next scene is left to run out. Later calls only log.
  void CerrarMiniJuego();
  /// Whether the current counting trigger's mini-game was closed; false when there is none.
  static bool MiniJuegoCerrado();

 protected:
  void OnCreate() override;
  void OnTriggerBegin(engine::Collider& other) override;

 private:
  bool cerrado_ = false;
};

}  // namespace caza
