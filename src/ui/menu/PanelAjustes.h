#pragma once
#include "ui/canvas/Lienzo.h"

namespace caza::escenas {

/// The settings button "BotonAjustes" in `padre` at `sitio`, and the settings panel
/// "PanelAjustes" it opens over everything made before it: the left-handed layout, the
/// floating joystick and the music and effects volumes, closed by "BotonCerrarAjustes".
engine::UiButton& CrearAjustes(Lienzo& l, engine::GameObject& padre, Sitio sitio);

}  // namespace caza::escenas
