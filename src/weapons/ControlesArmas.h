#pragma once
// The keyboard and gamepad bindings of the weapon buttons.

namespace caza::escenas {

/// Fire, knife, the five weapons and the wheel's steps.
void InstalarControlesArmas();

}  // namespace caza::escenas
