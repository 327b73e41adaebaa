// Keyboard and gamepad bindings for moving and for the canvas buttons: each action presses the
// first of its buttons that is on screen.
#include "platform/core/InputMap.h"
#include "scenes/Instalar.h"

// Resume comes first: while the pause panel shows, the key closes it; otherwise it pauses.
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
      {"Escape", "pause"},
      {"PadStart", "pause"},
      {"M", "mute"},
      {"E", "hack"},
  };
  InputMap::Bind("pause", {"BotonReanudar", "BotonPausa"});
  // The mute button shows only in the menu and the pause panel; elsewhere the key runs the
  // button's own action, so the flag, the sound and the button's text stay together.
  InputMap::Bind("mute", {"BotonSilenciar"});
  InputMap::BindOperation("mute", "CanvasScript", "SilenciarJuego");
  // The computers' hack button, shown while the player stands at one.
  InputMap::Bind("hack", {"BotonHackear"});
  for (const Tecla& t : kTeclas)
    InputMap::BindKey(t.tecla, t.accion);
}
