// Keyboard and gamepad bindings for moving and for the canvas buttons: each action presses the
// first of its buttons that is on screen.
#include <iterator>

#include "comun/Acciones.h"
#include "platform/core/InputMap.h"
#include "ui/controls/Controles.h"

namespace {

// Back (Esc, a phone's back key, the pad's Start) closes the innermost panel open through that
// panel's own close control, so each keeps its rules (the computer screen's cannot close while
// it counts a hack); with none open, resume closes the pause panel, and otherwise it pauses.
// The advert card's close control comes first: nothing else reacts while it shows.
constexpr const char* kAtras[] = {
    "AdCardClose",          "BotonCerrarAjustes",     "BotonAceptarRecompensa",
    "BotonCancelarBorrado", "BotonCerrarTiendaArmas", "BotonCerrarTiendaSkins",
    "BotonCerrarPC",        "BotonReanudar",          "BotonPausa",
};

}  // namespace

void caza::escenas::InstalarControles() {
  using engine::InputMap;
  struct Tecla {
    const char* tecla;
    const char* accion;
  };
  // WASD and the arrows move; the pad's stick too.
  constexpr Tecla kTeclas[] = {
      {"A", InputMap::kStickLeft},
      {"Left", InputMap::kStickLeft},
      {"D", InputMap::kStickRight},
      {"Right", InputMap::kStickRight},
      {"W", InputMap::kStickUp},
      {"Up", InputMap::kStickUp},
      {"S", InputMap::kStickDown},
      {"Down", InputMap::kStickDown},
      {"PadLeftStick", InputMap::kStick},
      {"Escape", acciones::kPause},
      {"AC Back", acciones::kPause},
      {"PadStart", acciones::kPause},
      {engine::InputMap::kBackground, acciones::kBackground},
      {"M", acciones::kMute},
      {"E", acciones::kHack},
  };
  InputMap::Bind(acciones::kPause, {std::begin(kAtras), std::end(kAtras)});
  // Sent to the background in play, the game comes back paused with its panel open: the pause
  // button is reachable only while the game runs with nothing over it.
  InputMap::Bind(acciones::kBackground, {"BotonPausa"});
  // The mute button shows only in the menu and the pause panel; elsewhere the key runs the
  // button's own action, so the flag, the sound and the button's text stay together.
  InputMap::Bind(acciones::kMute, {"BotonSilenciar"});
  InputMap::BindOperation(acciones::kMute, "CanvasScript", "SilenciarJuego");
  // The computers' hack button, shown while the player stands at one.
  InputMap::Bind(acciones::kHack, {"BotonHackear"});
  for (const Tecla& t : kTeclas)
    InputMap::BindKey(t.tecla, t.accion);
}
