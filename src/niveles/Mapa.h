#pragma once
// A level's layout as its map file under data/levels/ gives it: the floor, the walls and the
// decoration cell by cell, and the places where the level puts the player, the barrels, the
// enemies, the computers, the reset areas and the timed removers. The reader is pure (text in,
// layout out) and never fails: whatever is wrong with a file becomes one line in `avisos` and a
// layout that still builds, with nothing placed where a marker is missing.
//
// The file, one line at a time (the comment at the top of each level's file repeats this):
//   ; text                   a comment (anywhere before the grid, and between grid rows)
//   suelo IMAGEN             the art of the floor tiles
//   muro IMAGEN              the art of the wall tiles
//   deco C IMAGEN muro|obstaculo|suelo
//                            the character C is a decoration: on a wall, an obstacle standing on
//                            the floor (solid, the floor drawn under it) or lying on the floor
//   reinicio C D [NoCambiarX] [NoCambiarY]
//                            the cells C form a reset area (its rectangle is their bounding box)
//                            that sends the player to the centre of the cell D
//   temporizador C SEGUNDOS  each cell C holds a timed remover with that `Tiempo`
//   zona C E                 the cells C form an enemy wake-up zone (their bounding box) that
//                            wakes the enemies placed on the cells E
//   mapa                     the grid follows, one text line per row of cells, top row first
// Characters of the grid that need no declaration: '#' wall, '.' floor, 'P' player start point,
// 'B' barrel spot, 'C' computer place, 'E' an enemy no zone wakes, 'A' an enemy awake from the
// start. Every marker stands on floor.
// One cell is one world unit, and the map is centred on the world's origin.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "niveles/Lugares.h"
#include "platform/core/Math.h"

namespace caza {

/// A trigger that moves the player (`ResetPositionObject`'s fields).
struct AreaDeReinicio {
  Rectangulo area;
  float DarPosX = 0;
  float DarPosY = 0;
  bool NoCambiarX = false;
  bool NoCambiarY = false;
};

/// An object that removes itself `Tiempo` seconds after its first frame.
struct Temporizador {
  engine::Vec2 posicion;
  float Tiempo = 0;
};

struct Mapa {
  std::string nombre;
  int ancho = 0;       ///< Cells across.
  int alto = 0;        ///< Cells top to bottom.
  Rectangulo limites;  ///< The whole grid, world units; empty for a map without a grid.
  std::string imagenSuelo;
  std::string imagenMuro;
  std::vector<std::string> imagenesDecoracion;
  /// Per cell, row-major from the top row: 0 floor, 1 wall, 2 an obstacle on the floor (solid
  /// like a wall, drawn as floor under its decoration).
  std::vector<uint8_t> muro;
  /// Per cell: an index into `imagenesDecoracion`, or -1.
  std::vector<int16_t> decoracion;

  // Markers, at the centres of their cells, in reading order (rows top to bottom, then columns).
  std::vector<engine::Vec2> inicios;       ///< Player start points.
  std::vector<engine::Vec2> barriles;      ///< Barrel spots.
  std::vector<engine::Vec2> computadores;  ///< Computer places.
  std::vector<LugarDeEnemigo> enemigos;
  std::vector<ZonaDeDespertar> zonas;
  std::vector<AreaDeReinicio> reinicios;
  std::vector<Temporizador> temporizadores;

  /// One line for each problem found in the file, in the order found.
  std::vector<std::string> avisos;

  bool Vacio() const { return ancho == 0 || alto == 0; }
  /// A wall or an obstacle stands in cell (`x`, `y`); false outside the grid.
  bool EsMuro(int x, int y) const;
  /// Inside the grid and neither wall nor obstacle.
  bool Transitable(int x, int y) const;
  /// The world rectangle of cell (`x`, `y`), column from the left and row from the top.
  Rectangulo Celda(int x, int y) const;
};

/// Limits of what a map file may hold; beyond them the rest is cut off (and said so).
struct LimitesDeMapa {
  int lado;      ///< Cells per side.
  size_t bytes;  ///< Bytes of a file read.
  int barriles;  ///< Barrel spots a level needs (it places that many barrels).
};
inline constexpr LimitesDeMapa kLimitesDeMapa{256, size_t{1} << 20, 6};

/// Reads a map from its text; `nombre` names it in the `avisos`. A level's map (`esNivel`) is
/// also told when it lacks a player start point or the barrel spots of a level.
Mapa LeerMapa(std::string_view texto, std::string_view nombre, bool esNivel = true);

/// The map `nombre` (a level's scene name), from data/levels/<nombre>.txt in the game's data
/// folder; every line of `avisos` goes to the debug log as a warning. A missing or unreadable
/// file is one such line and an empty map.
Mapa CargarMapa(std::string_view nombre, bool esNivel = true);

}  // namespace caza
