#include "scenes/Instalar.h"

#include <utility>

namespace caza {

void InstalarEscenas() {
  static bool instalado = false;
  if (std::exchange(instalado, true))
    return;
  escenas::InstalarMenu();
  escenas::InstalarNiveles();
  escenas::InstalarControles();
  escenas::InstalarControlesArmas();
  escenas::InstalarBenchDibujo();
  escenas::InstalarSandboxArmas();
  escenas::InstalarSandboxComputador();
  escenas::InstalarSandboxMotor();
  escenas::InstalarSandboxUi();
}

}  // namespace caza
