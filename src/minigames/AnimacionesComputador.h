#pragma once
// The computer screen's animations: its icons ("Hackear", true while a hack runs) and its hack
// button ("Normal", back to its resting look once a hack is counted).
#include <memory>

#include "platform/render/Animator.h"

namespace caza::escenas {

/// Icons idling through the screen's pictures; while "Hackear" is true, the progress bar fills
/// (the clip "Hackear", whose end calls ComputadoraHackeada on the icons' own object) and then
/// holds full. Both this and the hack button's animator run in unscaled time: the screen is open
/// while the game is paused.
std::shared_ptr<const engine::AnimatorController> ControladorIconosPantallaHack();
/// The hack button: a short flash and its resting look whenever "Normal" is fired.
std::shared_ptr<const engine::AnimatorController> ControladorBotonHack();

}  // namespace caza::escenas
