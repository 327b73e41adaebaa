#pragma once
// The animation state machines of the player, its knives and its projectiles.
#include <memory>
#include <string>

#include "platform/render/Animator.h"
#include "weapons/Proyectiles.h"

namespace caza::escenas {

/// "Walk" (bool), "Hurt" and "Death" (triggers) over the player's frames.
std::shared_ptr<const engine::AnimatorController> ControladorJugador();
/// A knife put away until "Attack", whose swing ends by calling Desactiva.
std::shared_ptr<const engine::AnimatorController> ControladorCuchillo();
/// A projectile of kind `tipo` drawn with the art `arte`: flight, then "Choca" or, for a
/// grenade, "ChocaExplota"; the blasts switch on the child explosion zone `zona`.
std::shared_ptr<const engine::AnimatorController> ControladorProyectil(TipoProyectil tipo,
                                                                       const std::string& arte,
                                                                       const std::string& zona);
/// A shotgun pellet: flight, "Choca", "Desaparece".
std::shared_ptr<const engine::AnimatorController> ControladorPerdigon();
/// The muzzle flash: one short burst, then hidden.
std::shared_ptr<const engine::AnimatorController> ControladorFogonazo();

}  // namespace caza::escenas
