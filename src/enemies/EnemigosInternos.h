#pragma once
// What the enemies' scene files share among themselves.
#include "enemies/Enemigos.h"
#include "platform/core/Template.h"

namespace caza::escenas {

/// The template of an enemy of kind `tipo`, defined on first use; its copies start awake.
engine::TemplateRef PlantillaDeEnemigo(TipoEnemigo tipo);

}  // namespace caza::escenas
