#pragma once
// Pieces the three mini-game scenes share: the counting trigger's strip, the obstacle templates,
// the player's body, the floors and walls.
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody2D.h"

namespace caza::escenas {

/// Where the counting trigger stands: every obstacle's path crosses it, left of the player.
struct Franja {
  engine::Vec2 centro;
  engine::Vec2 tamano;
};

/// How an obstacle looks and moves.
struct Obstaculo {
  const char* nombre;       ///< The template's name.
  const char* imagen;       ///< Its art.
  float velocidad;          ///< The PinchoScript's Velocidad before the spawner adds to it.
  float escala;             ///< Of the whole object, collider included.
  engine::Vec2 caja;        ///< The trigger box, unscaled.
  engine::Vec2 centroCaja;  ///< The box's offset, unscaled.
};
/// An obstacle template travelling left: the sprite, the tag "Obstaculo", a trigger box and a
/// PinchoScript with the mini-game's error sound; defined on first use.
engine::TemplateRef PlantillaDeObstaculo(const Obstaculo& o);

/// The mini-game player "Player" at `posicion`: tagged "Player", its sprite, box collider and
/// a rigid body of `tipo` with `gravedad` as its gravity scale. Its component is the caller's.
engine::GameObject& JugadorDeMiniJuego(engine::World& world, engine::Vec2 posicion,
                                       engine::BodyType tipo, float gravedad);

/// How a strip of tiles looks: `imagen` everywhere, or `borde` along its top row when set, drawn
/// at `orden` among the sprites (behind the obstacles unless raised).
struct Baldosas {
  const char* imagen;
  const char* borde = nullptr;
  int32_t orden = -20;
};
/// A strip of tiles filling `franja`, one tile per world unit; with `solido` it is also a solid
/// box tagged "Ground" on the layer "Ground".
engine::GameObject& Tramo(engine::World& world, const char* nombre, Baldosas baldosas,
                          Franja franja, bool solido);

/// A spawn point named `nombre` at `posicion`.
engine::GameObject& PuntoDeAparicion(engine::World& world, engine::GameObject& padre,
                                     const char* nombre, engine::Vec2 posicion);

}  // namespace caza::escenas
