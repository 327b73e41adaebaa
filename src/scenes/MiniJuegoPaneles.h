#pragma once
// How the three mini-game scenes open and end: the score text, the counting trigger and its two
// panels.
#include "minigames/MiniJuegoPartes.h"
#include "platform/core/World.h"
#include "ui/canvas/Lienzo.h"

namespace caza::escenas {

/// A mini-game scene under construction: its canvas and its counting trigger "TriggerContador".
struct MiniJuego {
  Lienzo lienzo;
  engine::GameObject& contador;
};

/// Opens a mini-game scene: the scene opening with the progress elements hidden, the score text
/// "ContadorMiniJuegoSaltoText" ("0/30") with the hint `pista` under it, and the counting
/// trigger over `franja`.
MiniJuego AbrirMiniJuego(engine::World& world, const char* pista, Franja franja);
/// Ends the scene after its own objects and controls: the counting trigger's completion panel
/// (a motherboard, then a new level or the menu) and game-over panel (a new level or the menu),
/// whose every control closes the mini-game first; then the fade, the level music and the
/// interstitials that its way out checks.
void TerminarMiniJuego(MiniJuego& m);

}  // namespace caza::escenas
