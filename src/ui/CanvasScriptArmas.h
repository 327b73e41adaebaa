#pragma once
// The weapon side of the canvas that its own header leaves to the weapons code.
#include "ui/CanvasScript.h"

namespace caza {

/// Clears the five weapon-selection flags, then hides the five highlight images.
void DesactivarBoolArmas(CanvasScript& canvas);

/// Selects again the remembered weapon: the first step of the canvas's first frame.
void RestaurarArmaSeleccionada(CanvasScript& canvas);

}  // namespace caza
