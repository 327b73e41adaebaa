#include "comun/AvisoPorEscena.h"

#include "platform/core/World.h"

namespace caza {

void AvisoPorEscena(std::string_view text) {
  if (engine::World::Exists())
    engine::World::Current().LogOncePerScene(text);
}

}  // namespace caza
