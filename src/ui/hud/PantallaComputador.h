#pragma once
// The canvas's computer screen with the HUD hack button and counter.
#include "ui/canvas/Lienzo.h"

namespace caza::escenas {

/// On the canvas `l`: the HUD hack button "BotonHackear" (hidden; it opens the screen and pauses
/// the game), the HUD count "ComputadorasHackeadasTextGUI", and the screen "Computador" with its
/// icons, its hack button, its count and its close control "BotonCerrarPC", wired into the
/// canvas's CanvasScript. Make it after the HUD and the pause button, so the screen covers them.
void CrearPantallaComputador(Lienzo& l);

}  // namespace caza::escenas
