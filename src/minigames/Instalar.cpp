#include "minigames/Instalar.h"

#include <utility>

#include "minigames/ComputadorSpawnerScript.h"
#include "minigames/ComputadoraPantallaScript.h"
#include "minigames/ComputadoraScript.h"
#include "platform/core/Registry.h"

namespace caza {

void InstalarMiniJuegos() {
  static bool instalado = false;
  if (std::exchange(instalado, true))
    return;
  engine::RegisterClass<ComputadoraScript>("ComputadoraScript", ComputadoraScript::Describe);
  engine::RegisterClass<ComputadorSpawnerScript>("ComputadorSpawnerScript",
                                                 ComputadorSpawnerScript::Describe);
  engine::RegisterClass<ComputadoraPantallaScript>("ComputadoraPantallaScript",
                                                   ComputadoraPantallaScript::Describe);
}

}  // namespace caza
