#pragma once
#include "ui/canvas/Lienzo.h"

namespace caza::escenas {

/// The menu's panel "AvisoPartidaIlegible", hidden until a save file that could not be read has
/// been copied aside: it says so, and its "BotonAceptarPartidaIlegible" closes it.
void CrearPanelPartidaIlegible(Lienzo& l);

}  // namespace caza::escenas
