#pragma once
// What the enemies' scene files share among themselves.
#include "enemies/Enemigos.h"
#include "platform/core/Template.h"

namespace caza::escenas {

/// The layer of the enemies' contact triggers, and of the wake-up zones.
inline constexpr const char* kCapaContacto = "ContactoEnemigo";
inline constexpr const char* kCapaZona = "ZonaEnemigos";

/// The template of an enemy of kind `tipo`, defined on first use; its copies start awake.
engine::TemplateRef PlantillaDeEnemigo(TipoEnemigo tipo);

}  // namespace caza::escenas
