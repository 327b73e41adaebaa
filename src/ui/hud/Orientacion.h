#pragma once
// What a level shows to orient a new player: the first level's hints at the top of the screen,
// and the arrows at its edges toward the lit computers and the enemies coming.
#include "ui/canvas/Lienzo.h"

namespace caza::escenas {

/// The hints "PistasNivel" on the canvas: the plate "CartelPista" with its text "TextoPista",
/// reading the HUD's joystick and fire button; call after the weapon HUD is made.
void CrearPistas(Lienzo& l);

/// The edge arrows "IndicadoresDeBorde" on the canvas: "FlechaComputadora" and the enemy
/// markers "MarcaEnemigo1" to "MarcaEnemigo4", all hidden until needed.
void CrearIndicadores(Lienzo& l);

}  // namespace caza::escenas
