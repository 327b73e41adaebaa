#pragma once
// The menu's panels of the two shops.
#include "ui/canvas/Lienzo.h"

namespace caza {

class TiendaScript;
class TiendaSkinsScript;

namespace escenas {

/// The menu's weapon-shop and skin-shop panels, the buttons that open them, and their labels,
/// marks and picture wired into `armas` and `skins`. The coin balance is lifted over the panels.
void CrearPanelesDeTiendas(Lienzo& l, TiendaScript& armas, TiendaSkinsScript& skins);

}  // namespace escenas
}  // namespace caza
