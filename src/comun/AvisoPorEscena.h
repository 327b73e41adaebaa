#pragma once
// Diagnostics for calls that find no current instance: one debug line per scene, not per frame.
#include <string>
#include <string_view>

#include "platform/core/Handle.h"

namespace engine {
class Component;
}

namespace caza {

/// Writes `text` to the debug log the first time it comes up in the current scene; the same text
/// again in the same scene writes nothing. A scene load starts afresh. No-op without a world.
void AvisoPorEscena(std::string_view text);

/// The current instance held by `current`, or null after one debug line per scene saying that
/// `quien` found no current `clase` and skipped its call.
template <class T>
T* Actual(const engine::Handle<T>& current, std::string_view quien, std::string_view clase) {
  if (T* t = current.Get())
    return t;
  AvisoPorEscena(std::string(quien) + ": no current " + std::string(clase) + "; call skipped");
  return nullptr;
}

/// The current instance of the registered class `clase`, for code that must not depend on that
/// class (a lower layer reaching a higher one). Null when the class has none or is not registered.
engine::Component* ActualDeClase(std::string_view clase);

/// As above, with one debug line per scene saying that `quien` skipped its call when there is none.
engine::Component* ActualDeClase(std::string_view clase, std::string_view quien);

}  // namespace caza
