#pragma once
// The weapon HUD of the levels and the weapon sandbox.
#include "platform/ui/UiJoystick.h"
#include "ui/canvas/Lienzo.h"

namespace caza::escenas {

/// The weapon HUD on the canvas `l`: joystick, fire and knife buttons, the weapon wheel with its
/// locks and highlights, the ammunition and health texts and the game-over panel, wired into the
/// canvas's CanvasScript. Weapons 2 to 5 start locked unless `armasDesbloqueadas` (the weapon
/// sandbox). Returns the joystick.
engine::UiJoystick& CrearHudArmas(Lienzo& l, bool armasDesbloqueadas = false);

}  // namespace caza::escenas
