/*
 * Finds current instances by registered class name and reports a missing one through the world's
 * once-per-scene log.
 */
#include "comun/AvisoPorEscena.h"

#include <string>

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace caza {

void AvisoPorEscena(std::string_view text) {
  if (engine::World::Exists())
    engine::World::Current().LogOncePerScene(text);
}

engine::Component* ActualDeClase(std::string_view clase) {
  const engine::ClassInfo* info = engine::Registry::Find(clase);
  // An unregistered class, a class without a current-instance getter and an empty current all give
  // null.
  return info && info->current ? info->current() : nullptr;
}

engine::Component* ActualDeClase(std::string_view clase, std::string_view quien) {
  engine::Component* actual = ActualDeClase(clase);
  if (!actual)
    AvisoPorEscena(std::string(quien) + ": no current " + std::string(clase) + "; call skipped");
  return actual;
}

}  // namespace caza
