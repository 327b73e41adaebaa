#pragma once
// How every scene of the game flow opens: the game manager object, the sound manager with the
// shared sound templates, the camera and the canvas; and the music objects.
#include "platform/core/World.h"
#include "ui/canvas/Lienzo.h"

namespace caza::escenas {

/// The game manager object, made first in every scene: a GameManager and its CargarYGuardar.
engine::GameObject& CrearGameManager(engine::World& world, bool esElMenu);

/// The scene camera "MainCamera". With `conSacudida`, it looks through a rig "VirtualCamera"
/// whose noise channel a CameraShake drives.
engine::GameObject& CrearCamara(engine::World& world, engine::Color fondo, bool conSacudida);

/// How a scene opens.
struct Apertura {
  bool esElMenu = false;     ///< The game manager's EsElMenu.
  engine::Color fondo = {};  ///< The camera's background.
  bool conSacudida = false;  ///< The camera looks through the shaking rig.
  /// What the scene makes between the camera and the canvas (the menu's player), when set.
  void (*antesDelCanvas)(engine::World&) = nullptr;
};
/// The start every scene of the game flow shares, in the order it needs: the game manager first
/// (its first frame, which loads and shows the progress, runs before every other), the sound
/// manager (every button plays its sound), the camera (the canvas takes it when created), then
/// the canvas, returned to be filled.
Lienzo AbrirEscena(engine::World& world, const Apertura& apertura);

/// The level music object "MusicaFondo", kept alive across levels.
void CrearMusicaFondo(engine::World& world);
/// The menu music, which also ends the level music.
void CrearMusicaMenu(engine::World& world);

}  // namespace caza::escenas
