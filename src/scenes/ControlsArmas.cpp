// Keyboard and gamepad shortcuts for the weapon buttons.
#include "platform/core/InputMap.h"
#include "scenes/Instalar.h"

void caza::escenas::InstalarControlesArmas() {
  engine::InputMap::Bind("fire", {"BotonDisparar"});
  engine::InputMap::Bind("knife", {"BotonCuchillo"});
  engine::InputMap::Bind("weapon1", {"Arma1"});
  engine::InputMap::Bind("weapon2", {"Arma2"});
  engine::InputMap::Bind("weapon3", {"Arma3"});
  engine::InputMap::Bind("weapon4", {"Arma4"});
  engine::InputMap::Bind("weapon5", {"Arma5"});
  engine::InputMap::Bind("wheel", {"Arma1", "Arma2", "Arma3", "Arma4", "Arma5"});
}
