#pragma once
// Scene pieces of the enemies: the kinds, their templates, and the builder that places a level's
// enemies and wake-up zones on its walkable grid.
#include <memory>
#include <span>
#include <vector>

#include "enemies/EnemigosTabla.h"
#include "niveles/Lugares.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/nav/WalkableGrid.h"

namespace caza::escenas {

/// The scene's "EnemySaludIncremental", which must come before every enemy (ColocarEnemigos
/// makes it); the menu makes one of its own, since only there the increment returns to 0.
engine::GameObject& CrearSaludIncremental(engine::World& world);

/// Places a level's enemies "Enemigo1", "Enemigo2", … at `lugares`, in that order, and the zones
/// "ZonaEnemigos1", … at `zonas`, each waking the enemies that name it. Makes the scene's
/// EnemySaludIncremental first. The enemies chase the object "Player" over `grid` and are added,
/// in order, to the end of its weapons' `Enemigos`. Call it after the player is made; a missing
/// player is logged and the enemies then stand still. A zone index out of range is logged and
/// the enemy gets no zone. Returns the enemies in order.
std::vector<engine::GameObject*> ColocarEnemigos(engine::World& world,
                                                 std::span<const LugarDeEnemigo> lugares,
                                                 std::span<const ZonaDeDespertar> zonas,
                                                 std::shared_ptr<const engine::WalkableGrid> grid);

}  // namespace caza::escenas
