#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Ui.h"

namespace caza {

/// Shows on the mute button whether the game's sound is on: its icon and its label follow the
/// canvas's mute flag, in every scene, including one entered already muted.
class IndicadorSonido : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<IndicadorSonido>& c);

  engine::Handle<engine::UiButton> boton;
  engine::Handle<engine::UiText> etiqueta;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace caza
