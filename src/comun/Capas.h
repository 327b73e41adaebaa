#pragma once
// The physics layers, written once, with the collision matrix beside them: every layer a scene
// object takes or a cast looks for is one of these, so a misspelt layer does not compile.
#include <array>
#include <string_view>

namespace caza::capas {

// The layers every scene starts with, by index from 0.
inline constexpr const char* kDefault = "Default";
inline constexpr const char* kGround = "Ground";  ///< Walls and floors.
inline constexpr const char* kPlayer = "Player";  ///< The player's body.
inline constexpr const char* kEnemy = "Enemy";    ///< Enemies, barrels, practice targets.
inline constexpr const char* kProjectile = "Projectile";
inline constexpr std::array<std::string_view, 5> kIniciales = {kDefault, kGround, kPlayer, kEnemy,
                                                               kProjectile};

// The layers of combat, defined the first time a scene needs them.
/// The player's hurt box: met only by what can hurt the player.
inline constexpr const char* kHurtPlayer = "HurtPlayer";
/// Pickups and reset areas: they meet only the player's own body collider, never its hurt box,
/// so one touch counts once and a reset moves the player itself.
inline constexpr const char* kPlayerOnly = "PlayerOnly";
/// An enemy's contact trigger: it meets only the player's hurt box.
inline constexpr const char* kContactoEnemigo = "ContactoEnemigo";
/// The enemies' wake-up zones: they meet only the player's body.
inline constexpr const char* kZonaEnemigos = "ZonaEnemigos";

/// Defines "HurtPlayer" and "PlayerOnly" and sets the collision matrix of combat: projectiles
/// meet neither the player nor each other, the hurt box meets only what can hurt the player,
/// and "PlayerOnly" meets only the player's body.
void ConfigurarCombate();
/// The index of "PlayerOnly", defining the layers of combat first when no scene has yet.
int SoloJugador();
/// Defines the enemies' layers and sets their rows of the matrix: the contact trigger meets
/// only the player's hurt box, the wake-up zones only the player's body, and the hurt box never
/// an enemy's body.
void ConfigurarEnemigos();

}  // namespace caza::capas
