// Keyboard and gamepad bindings for the weapon buttons.
#include "platform/core/InputMap.h"
#include "weapons/ControlesArmas.h"

void caza::escenas::InstalarControlesArmas() {
  using engine::InputMap;
  struct Tecla {
    const char* tecla;
    const char* accion;
  };
  constexpr Tecla kTeclas[] = {
      {"Space", "fire"},
      {"J", "fire"},
      {"PadA", "fire"},
      {"K", "knife"},
      {"PadX", "knife"},
      {"1", "weapon1"},
      {"2", "weapon2"},
      {"3", "weapon3"},
      {"4", "weapon4"},
      {"5", "weapon5"},
      {"PadLeftShoulder", InputMap::kWheelPrevious},
      {"PadRightShoulder", InputMap::kWheelNext},
  };
  // Holding any of fire's keys holds the button: a burst lasts until the last one comes up.
  InputMap::BindHeld("fire", {"BotonDisparar"});
  InputMap::Bind("knife", {"BotonCuchillo"});
  // A locked weapon's key reaches its overlay, which shakes the padlock.
  InputMap::Bind("weapon1", {"Arma1"});
  InputMap::Bind("weapon2", {"Arma2", "Arma2Bloqueada"});
  InputMap::Bind("weapon3", {"Arma3", "Arma3Bloqueada"});
  InputMap::Bind("weapon4", {"Arma4", "Arma4Bloqueada"});
  InputMap::Bind("weapon5", {"Arma5", "Arma5Bloqueada"});
  InputMap::Bind(InputMap::kWheel, {"Arma1", "Arma2", "Arma3", "Arma4", "Arma5"});
  for (const Tecla& t : kTeclas)
    InputMap::BindKey(t.tecla, t.accion);
}
