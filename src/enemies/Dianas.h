#pragma once
// The practice targets of the weapon sandbox and the tests.
#include <initializer_list>

#include "platform/core/Math.h"
#include "platform/core/World.h"

namespace caza {

class WeaponsScript;

namespace escenas {

/// Practice targets "Diana1", "Diana2", ... at `posiciones`, listed in the weapons' `Enemigos`.
void CrearDianas(engine::World& world, WeaponsScript& armas,
                 std::initializer_list<engine::Vec2> posiciones);

}  // namespace escenas
}  // namespace caza
