#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"

namespace caza {

/// On the computer screen's icons: counts a hack once its clip has played to the end.
class ComputadoraPantallaScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<ComputadoraPantallaScript>& c);

  /// Raises the level's hack count of the current game manager, shows it as "N/3" on the screen
  /// and the HUD, and makes the close control available again. Bound to the end of the icons'
  /// "Hackear" clip.
  void ComputadoraHackeada();
};

}  // namespace caza
