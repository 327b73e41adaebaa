#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiElement.h"

namespace caza {

/// A mini-game's hint, large and centred on a dark plate for its first seconds, so a player
/// coming from a level reads what to do before the first obstacle comes; then back at its own
/// place and size. It takes no touch and changes nothing of the play.
class PistaDestacada : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<PistaDestacada>& c);

  // Scene data.
  float SegundosDestacada = 0;  ///< Game time the hint stays large.
  engine::ObjectHandle Fondo;   ///< The plate behind the large hint.

  bool Destacada = false;  ///< The hint shows large now.

 protected:
  void OnFirstFrame() override;
  /// Keeps the large hint inside the screen as its shape changes.
  void OnFrame() override;

 private:
  engine::Routine Volver();
  void Poner(bool grande);

  // The text's own place and size, taken on the first frame.
  engine::Vec2 anclaMin_, anclaMax_, pivote_, posicion_, tamano_;
  float letra_ = 0;
};

}  // namespace caza
