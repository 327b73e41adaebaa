#pragma once
// Scene pieces of the enemies: the kinds, their templates, and the builder that places a level's
// enemies and wake-up zones on its walkable grid.
#include <memory>
#include <span>
#include <vector>

#include "enemies/EnemigosTabla.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/nav/WalkableGrid.h"

namespace caza::escenas {

/// Where one enemy stands at the start of a level.
struct LugarDeEnemigo {
  TipoEnemigo tipo = TipoEnemigo::Guardia;
  engine::Vec2 posicion;
  /// Index of the wake-up zone that wakes it; -1 for none (only a hit wakes it then).
  int zona = -1;
  /// Starts walking at once instead of asleep.
  bool despierto = false;
};

/// A wake-up zone: a box in the world that the player walks into.
struct ZonaDeEnemigos {
  engine::Vec2 centro;
  engine::Vec2 tamano;
};

/// The physics layers of the enemies: their contact trigger meets only the player's hurt box,
/// and the wake-up zones meet only the player's body.
void ConfigurarCapasDeEnemigos();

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
                                                 std::span<const ZonaDeEnemigos> zonas,
                                                 std::shared_ptr<const engine::WalkableGrid> grid);

}  // namespace caza::escenas
