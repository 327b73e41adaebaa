#pragma once
// The two shops in the scenes: the weapon shop beside every weapon wheel, the skin shop beside
// every player.
#include "platform/core/World.h"

namespace caza {

class TiendaScript;
class TiendaSkinsScript;

namespace escenas {

/// The weapon shop object "TiendaArmas": a TiendaScript and its CargarYGuardarTienda. Made after
/// the canvas, so its first frame unlocks the wheel after the canvas has restored the weapon.
TiendaScript& CrearTiendaArmas(engine::World& world);
/// The skin shop object "TiendaSkins": a TiendaSkinsScript and its CargarYGuardarTiendaSkins.
TiendaSkinsScript& CrearTiendaSkins(engine::World& world);

}  // namespace escenas
}  // namespace caza
