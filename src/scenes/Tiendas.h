#pragma once
// The two shops in the scenes: the weapon shop beside every weapon wheel, the skin shop beside
// every player, and in the menu their panels.
#include "platform/core/World.h"
#include "scenes/SceneParts.h"

namespace caza {

class TiendaScript;
class TiendaSkinsScript;

namespace escenas {

/// The weapon shop object "TiendaArmas": a TiendaScript and its CargarYGuardarTienda. Made after
/// the canvas, so its first frame unlocks the wheel after the canvas has restored the weapon.
TiendaScript& CrearTiendaArmas(engine::World& world);
/// The skin shop object "TiendaSkins": a TiendaSkinsScript and its CargarYGuardarTiendaSkins.
TiendaSkinsScript& CrearTiendaSkins(engine::World& world);

/// The menu's weapon-shop and skin-shop panels, the buttons that open them, and their labels,
/// marks and picture wired into `armas` and `skins`. The coin balance is lifted over the panels.
void CrearPanelesDeTiendas(Lienzo& l, TiendaScript& armas, TiendaSkinsScript& skins);

}  // namespace escenas
}  // namespace caza
