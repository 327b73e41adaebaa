#pragma once
// Scene pieces of the computers: the computers themselves with the level's spawner, and the
// canvas's computer screen with the HUD hack button and counter.
#include <span>

#include "platform/core/Math.h"
#include "scenes/SceneParts.h"

namespace caza::escenas {

/// The computers "Computadora1", "Computadora2", ... at `posiciones`, all switched off, each with
/// its exclamation sign and trigger area, listed in that order in the spawner
/// "ComputadorSpawner", which switches 3 of them on.
void CrearComputadoras(engine::World& world, std::span<const engine::Vec2> posiciones);

/// On the canvas `l`: the HUD hack button "BotonHackear" (hidden; it opens the screen and pauses
/// the game), the HUD count "ComputadorasHackeadasTextGUI", and the screen "Computador" with its
/// icons, its hack button, its count and its close control "BotonCerrarPC", wired into the
/// canvas's CanvasScript. Make it after the HUD and the pause button, so the screen covers them.
void CrearPantallaComputador(Lienzo& l);

}  // namespace caza::escenas
