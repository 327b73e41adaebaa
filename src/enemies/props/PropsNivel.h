#pragma once
// What lies on a level's floor, built from plain marker positions: the barrels and their spots,
// the player's start points, the reset areas, the timed removers, the range display and the
// pickups (coin packs, ammunition boxes, medical kits).
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace caza::escenas {

/// The barrel template "Barril": tag "Enemy", its sprite, a box trigger (where shots hit it) and
/// a solid capsule at its base, and the children `Efecto`, `Explosion`, `Botiquin` and `Balas`.
engine::TemplateRef PlantillaBarril();

/// The barrel spawner "BarrilSpawner" with one spot "PuntoBarril1", "PuntoBarril2", ... per
/// entry of `spots` (world units). On its first frame it places six barrels on six of them; with
/// fewer than six it places one on each and says so in the log.
engine::GameObject& ColocarBarriles(engine::World& world, const std::vector<engine::Vec2>& spots);

/// The player placement "PlayerSpawner" with one start point "PuntoInicio1", ... per entry of
/// `starts`; on its first frame it moves `jugador` to one of them drawn at random. With none it
/// leaves the player where it is and says so in the log.
engine::GameObject& ColocarJugador(engine::World& world, engine::GameObject& jugador,
                                   const std::vector<engine::Vec2>& starts);

/// A reset area "ZonaDeReset1", "ZonaDeReset2", ... covering `area` (world units): the player
/// who walks in is put at x `DarPosX` unless `NoCambiarX`, at y `DarPosY` unless `NoCambiarY`.
engine::GameObject& ZonaDeReset(engine::World& world, engine::Bounds2D area, float DarPosX,
                                float DarPosY, bool NoCambiarX, bool NoCambiarY);

/// A warning sign "RemovedorTemporal1", "RemovedorTemporal2", ... at `pos` that removes itself
/// `Tiempo` seconds after the level starts.
engine::GameObject& RemovedorTemporal(engine::World& world, engine::Vec2 pos, float Tiempo);

/// A pack "PackCoins" of `monedas` coins "Moneda" worth `cantidad` each, at `pos` (world) under
/// `padre` when given. The coins burst out the frame the pack is first active; a pack made
/// inactive (`activo` false) waits, as an enemy's does until it dies.
engine::GameObject& CrearPackCoins(engine::World& world, engine::Vec2 pos, int monedas,
                                   int32_t cantidad, engine::GameObject* padre = nullptr,
                                   bool activo = true);

/// An ammunition box "Balas" at `pos` (world), under `padre` when given.
engine::GameObject& CrearCajaDeBalas(engine::World& world, engine::Vec2 pos,
                                     engine::GameObject* padre = nullptr);
/// A medical kit "Botiquin" at `pos` (world), under `padre` when given.
engine::GameObject& CrearBotiquin(engine::World& world, engine::Vec2 pos,
                                  engine::GameObject* padre = nullptr);

/// The range display "RangoVisible" centred on `centro` with radius `distance`, and one marker
/// "Esfera1", "Esfera2", ... per entry of `marcadores`.
engine::GameObject& CrearRangoVisible(engine::World& world, engine::GameObject& centro,
                                      float distance, const std::vector<engine::Vec2>& marcadores);

}  // namespace caza::escenas
