#pragma once
// The names of the game's input actions, written once: the keyboard and pad bindings, the scenes
// that bind their own buttons to an action and the tests all name one of these, so a misspelt
// action does not compile. The engine's own actions (the stick, the wheel, the focus) are
// engine::InputMap's constants.

namespace caza::acciones {

inline constexpr const char* kFire = "fire";              ///< Held: fire, jump, flip.
inline constexpr const char* kKnife = "knife";            ///< The knife.
inline constexpr const char* kPause = "pause";            ///< Back: closes, pauses, resumes.
inline constexpr const char* kBackground = "background";  ///< The game sent to the background.
inline constexpr const char* kMute = "mute";              ///< Mute, anywhere.
inline constexpr const char* kHack = "hack";              ///< Hack the computer at hand.
/// Selects weapon 1 to 5: "weapon" and the weapon's number.
inline constexpr const char* kWeapon[] = {"weapon1", "weapon2", "weapon3", "weapon4", "weapon5"};

}  // namespace caza::acciones
