#pragma once
// What every prefab is built with: a sprite on an object, a sound-effect template, and the
// sound manager that holds the sound templates several components share.
#include <cstdint>
#include <string>

#include "platform/core/World.h"
#include "platform/render/Sprite.h"

namespace caza::escenas {

/// A Sprite on `o` showing `imagen`, drawn at `orden` among the sprites.
engine::Sprite& Dibujo(engine::GameObject& o, const std::string& imagen, int32_t orden);

/// A sound-effect template named `nombre` playing `clip` once; defined on first use.
engine::TemplateRef PlantillaDeSonido(const char* nombre, const char* clip);

/// The sound manager with the five shared sound templates.
engine::GameObject& CrearSoundManager(engine::World& world);

}  // namespace caza::escenas
