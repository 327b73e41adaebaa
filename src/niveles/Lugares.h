#pragma once
// What a level places, in one shape for the map that lists it and the builders that place it:
// the enemies with their kinds, and the wake-up zones.
#include <vector>

#include "platform/core/Math.h"

namespace caza {

/// An axis-aligned rectangle in world units.
struct Rectangulo {
  engine::Vec2 minimo;
  engine::Vec2 maximo;

  engine::Vec2 Centro() const { return (minimo + maximo) * 0.5f; }
  engine::Vec2 Tamano() const { return maximo - minimo; }

  /// The rectangle of size `tamano` centred on `centro`.
  static constexpr Rectangulo Alrededor(engine::Vec2 centro, engine::Vec2 tamano) {
    return {{centro.x - tamano.x * 0.5f, centro.y - tamano.y * 0.5f},
            {centro.x + tamano.x * 0.5f, centro.y + tamano.y * 0.5f}};
  }
};

/// The enemy kinds; each kind's values are its row of the enemies' kinds table.
enum class TipoEnemigo { Guardia, Pesado };

/// Where an enemy stands at the start of a level, and the zone that wakes it (an index into the
/// level's zones; -1 when none does and only a hit wakes it).
struct LugarDeEnemigo {
  TipoEnemigo tipo = TipoEnemigo::Guardia;
  engine::Vec2 posicion;
  int zona = -1;
  bool despierto = false;  ///< Chases from the start instead of standing asleep.
};

/// An enemy wake-up zone: a box in the world that the player walks into, and the enemies it
/// wakes (indices into the level's enemies; the map lists them, the builder finds them by the
/// enemies' own `zona`).
struct ZonaDeDespertar {
  Rectangulo area;
  std::vector<int> enemigos = {};
};

}  // namespace caza
