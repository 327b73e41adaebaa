#pragma once
// The keyboard and gamepad bindings of the canvas buttons.

namespace caza::escenas {

/// Moving, back, mute and hack: each action presses the first of its buttons on screen.
void InstalarControles();
/// The pad's focus ring through the menus' buttons.
void InstalarControlesMando();

}  // namespace caza::escenas
