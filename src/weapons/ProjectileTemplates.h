#pragma once
// The projectiles of the five weapons.
#include <array>

#include "platform/core/Template.h"
#include "weapons/ArmasTabla.h"

namespace caza::escenas {

/// The projectile templates of the weapons, by number minus one, defined on first use.
const std::array<engine::TemplateRef, kNumeroDeArmas>& PlantillasDeProyectiles();

}  // namespace caza::escenas
