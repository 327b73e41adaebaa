#pragma once
// The messages that cross modules, each with one argument, written once: every send and every
// receiver names one of these, so a misspelt message does not compile.

namespace caza::mensajes {

/// Damage to an enemy or a barrel, a 32-bit float.
inline constexpr const char* kDanoEnemy = "DanoEnemy";
/// Damage to the player, a 32-bit signed integer, sent to the touching object and up its parents.
inline constexpr const char* kDanoPlayer = "DanoPlayer";
/// Health for the player, a 32-bit signed integer, sent to the touching object alone.
inline constexpr const char* kRecuperaSalud = "RecuperaSalud";
/// A shop's price, a 32-bit signed integer, sent to the current game manager's object.
inline constexpr const char* kRestarMonedas = "RestarMonedas";

}  // namespace caza::mensajes
