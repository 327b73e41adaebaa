// Keyboard and gamepad bindings for the weapon buttons.
#include "comun/Acciones.h"
#include "platform/core/InputMap.h"
#include "weapons/ControlesArmas.h"

void caza::escenas::InstalarControlesArmas() {
  using engine::InputMap;
  struct Tecla {
    const char* tecla;
    const char* accion;
  };
  constexpr Tecla kTeclas[] = {
      {"Space", acciones::kFire},
      {"J", acciones::kFire},
      {"PadA", acciones::kFire},
      {"K", acciones::kKnife},
      {"PadX", acciones::kKnife},
      {"1", acciones::kWeapon[0]},
      {"2", acciones::kWeapon[1]},
      {"3", acciones::kWeapon[2]},
      {"4", acciones::kWeapon[3]},
      {"5", acciones::kWeapon[4]},
      {"PadLeftShoulder", InputMap::kWheelPrevious},
      {"PadRightShoulder", InputMap::kWheelNext},
  };
  // Holding any of fire's keys holds the button: a burst lasts until the last one comes up.
  InputMap::BindHeld(acciones::kFire, {"BotonDisparar"});
  InputMap::Bind(acciones::kKnife, {"BotonCuchillo"});
  // A locked weapon's key reaches its overlay, which shakes the padlock.
  InputMap::Bind(acciones::kWeapon[0], {"Arma1"});
  InputMap::Bind(acciones::kWeapon[1], {"Arma2", "Arma2Bloqueada"});
  InputMap::Bind(acciones::kWeapon[2], {"Arma3", "Arma3Bloqueada"});
  InputMap::Bind(acciones::kWeapon[3], {"Arma4", "Arma4Bloqueada"});
  InputMap::Bind(acciones::kWeapon[4], {"Arma5", "Arma5Bloqueada"});
  InputMap::Bind(InputMap::kWheel, {"Arma1", "Arma2", "Arma3", "Arma4", "Arma5"});
  for (const Tecla& t : kTeclas)
    InputMap::BindKey(t.tecla, t.accion);
}
