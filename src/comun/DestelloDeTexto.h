#pragma once
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace caza {

/// Makes the UI text on its object blink in a warning colour for a moment: a price label when a
/// purchase is refused, beside the error sound the shop plays. A look only.
class DestelloDeTexto : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<DestelloDeTexto>& c);

  int32_t Destellos = 0;  ///< Blinks started so far.

  /// Starts the blink; a new one restarts it from the label's own colour.
  void Destellar();
  /// Flashes the text on `objeto` when it carries this component; nothing otherwise.
  static void En(engine::GameObject* objeto);

 private:
  engine::Routine Parpadeo();
  void Pintar(bool aviso);
  bool parpadeando_ = false;
  engine::Color propio_;  // the label's own colour
};

}  // namespace caza
