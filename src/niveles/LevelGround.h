#pragma once
// The level's ground built from its map.
#include "platform/core/World.h"

namespace caza {

struct Mapa;

namespace escenas {

/// The level's ground from `mapa`: "Suelo" (the floor and walls, one tile layer), "Decoracion"
/// (a tile layer over it) and "Muros" (the walls' colliders, merged into few boxes, tagged and
/// layered "Ground"); the camera rig "VirtualCamera", when the scene has one, keeps its view
/// inside the map.
void CrearSuelo(engine::World& world, const Mapa& mapa);

/// The sandboxes' room, from its map "SalaDePruebas": 24 x 10 units of floor centred on the
/// origin, closed by walls.
void CrearSueloDePruebas(engine::World& world);

}  // namespace escenas
}  // namespace caza
