#pragma once
// The menu's notice that a save file could not be read and a copy of it was kept aside: shown
// once for each new copy, closed with its "Aceptar".
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace caza {

class AvisoPartidaIlegible : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<AvisoPartidaIlegible>& c);

  /// Class-level: the copies set aside that the player has been told of.
  static inline int32_t copiasAvisadas = 0;
  /// The panel shown (scene data).
  engine::ObjectHandle Panel;

 protected:
  // Looked at every frame: a copy may be kept at any save, not only when the scene opens.
  void OnFrame() override;
};

}  // namespace caza
