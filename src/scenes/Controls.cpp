// Keyboard and gamepad shortcuts for the canvas buttons: each action presses the first of its
// buttons that is on screen.
#include "platform/core/InputMap.h"
#include "scenes/Instalar.h"

// Resume comes first: while the pause panel shows, the key closes it; otherwise it pauses.
void caza::escenas::InstalarControles() {
  engine::InputMap::Bind("pause", {"BotonReanudar", "BotonPausa"});
  engine::InputMap::Bind("mute", {"BotonSilenciar"});
  // The computers' hack button, shown while the player stands at one.
  engine::InputMap::Bind("hack", {"BotonHackear"});
}
