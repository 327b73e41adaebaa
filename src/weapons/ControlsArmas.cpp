// Keyboard and gamepad bindings for the weapon buttons.
#include <iterator>
#include <string>
#include <vector>

#include "comun/Acciones.h"
#include "platform/core/InputMap.h"
#include "weapons/ArmasTabla.h"
#include "weapons/ControlesArmas.h"

// Every weapon has its key's action.
static_assert(std::size(caza::acciones::kWeapon) == caza::kNumeroDeArmas);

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
      {"PadLeftShoulder", InputMap::kWheelPrevious},
      {"PadRightShoulder", InputMap::kWheelNext},
  };
  // Holding any of fire's keys holds the button: a burst lasts until the last one comes up.
  InputMap::BindHeld(acciones::kFire, {"BotonDisparar"});
  InputMap::Bind(acciones::kKnife, {"BotonCuchillo"});
  // A locked weapon's key reaches its overlay, which shakes the padlock.
  std::vector<std::string> rueda;
  for (size_t i = 0; i < kArmas.size(); ++i) {
    const ArmaFila& f = kArmas[i];
    std::vector<std::string> casillas{f.casilla};
    if (f.casillaBloqueada)
      casillas.emplace_back(f.casillaBloqueada);
    InputMap::Bind(acciones::kWeapon[i], casillas);
    rueda.emplace_back(f.casilla);
  }
  InputMap::Bind(InputMap::kWheel, rueda);
  for (const Tecla& t : kTeclas)
    InputMap::BindKey(t.tecla, t.accion);
  // Each weapon's key is its number on the keyboard's top row.
  for (size_t i = 0; i < kArmas.size(); ++i)
    InputMap::BindKey(std::to_string(kArmas[i].numero), acciones::kWeapon[i]);
}
