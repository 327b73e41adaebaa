#pragma once
// What the bot reads off the scene to decide, as a player reads the screen: the numbers the
// texts show and where the things worth going to are. It never writes game state.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace caza::autoplay {

/// The last number in the shown text named `nombre` ("Monedas: 120" reads 120); -1 when the
/// text is not shown or holds no number.
int32_t NumeroEnTexto(engine::World& world, std::string_view nombre);

/// The objects active in the scene with a component of type T enabled.
template <class T>
std::vector<engine::GameObject*> Activos(engine::World& world) {
  std::vector<engine::GameObject*> todos;
  for (engine::GameObject* o : world.Objects()) {
    const T* c = o->Get<T>();
    if (c && c->IsActiveAndEnabled())
      todos.push_back(o);
  }
  return todos;
}

}  // namespace caza::autoplay
