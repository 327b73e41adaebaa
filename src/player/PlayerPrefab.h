#pragma once
// Scene pieces of the player: the player object, the menu's player and the camera that follows
// it.
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/ui/UiJoystick.h"

namespace caza {

class PlayerController;
class WeaponsScript;

namespace escenas {

/// The player object "Player" and its parts.
struct Jugador {
  engine::GameObject& objeto;
  PlayerController& controlador;
  WeaponsScript* armas;  ///< None on the menu's player.
};
/// Builds the player at `posicion`, reading `joystick` (null where the scene has none); without
/// `conArmas` it carries no weapons (the menu's player).
Jugador CrearJugador(engine::World& world, engine::Vec2 posicion, engine::UiJoystick* joystick,
                     bool conArmas = true);

/// The menu's player: no weapons and no joystick; its first frame gives back full health.
void CrearJugadorDelMenu(engine::World& world);

/// Makes the level camera rig "VirtualCamera", when the scene has one, follow the player.
void SeguirAlJugador(engine::World& world, engine::GameObject& jugador);

}  // namespace escenas
}  // namespace caza
