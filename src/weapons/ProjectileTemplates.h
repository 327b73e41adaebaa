#pragma once
// The projectiles of the five weapons.
#include <array>

#include "platform/core/Template.h"

namespace caza::escenas {

/// The projectile templates of weapons 1 to 5 (index 0 to 4), defined on first use.
const std::array<engine::TemplateRef, 5>& PlantillasDeProyectiles();

}  // namespace caza::escenas
