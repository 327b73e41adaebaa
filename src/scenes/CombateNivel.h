#pragma once
// What a level adds for combat.
#include "platform/core/Math.h"
#include "player/PlayerPrefab.h"
#include "ui/canvas/Lienzo.h"

namespace caza::escenas {

/// A level's player at `inicioJugador`, its weapon HUD and the shops: what each level adds to
/// its canvas `l`.
Jugador CrearCombate(Lienzo& l, engine::Vec2 inicioJugador);

}  // namespace caza::escenas
