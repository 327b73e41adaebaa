#pragma once
// Scene pieces of the computers: the computers themselves with the level's spawner.
#include <span>

#include "platform/core/Math.h"
#include "platform/core/World.h"

namespace caza::escenas {

/// The computers "Computadora1", "Computadora2", ... at `posiciones`, all switched off, each with
/// its exclamation sign and trigger area, listed in that order in the spawner
/// "ComputadorSpawner", which switches 3 of them on.
void CrearComputadoras(engine::World& world, std::span<const engine::Vec2> posiciones);

}  // namespace caza::escenas
