#pragma once
// The tags of scene objects, written once: every tag set or compared is one of these, so a
// misspelt tag does not compile.

namespace caza::etiquetas {

/// The player character in levels and mini-games; pickups, hazards, computers, contact damage
/// and the mini-game obstacles react only to it.
inline constexpr const char* kPlayer = "Player";
/// Enemies and barrels; every damage source tests it.
inline constexpr const char* kEnemy = "Enemy";
/// What stops projectiles: walls and floors.
inline constexpr const char* kGround = "Ground";
/// The mini-game obstacles, counted by the counting trigger.
inline constexpr const char* kObstaculo = "Obstaculo";

}  // namespace caza::etiquetas
