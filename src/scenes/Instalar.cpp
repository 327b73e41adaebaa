#include "scenes/Instalar.h"

#include <string>
#include <utility>

#include "platform/core/Settings.h"
#include "progress/Escenas.h"
#include "ui/controls/Controles.h"
#include "weapons/ControlesArmas.h"

namespace caza {

void InstalarEscenas() {
  static bool instalado = false;
  if (std::exchange(instalado, true))
    return;
  escenas::InstalarMenu();
  engine::Settings::Get().startScene = std::string(kEscenaMenu);
  escenas::InstalarNiveles();
  escenas::InstalarControles();
  escenas::InstalarControlesArmas();
  escenas::InstalarControlesMando();
  escenas::InstalarEscenasDeMiniJuegos();
  escenas::InstalarBenchDibujo();
  escenas::InstalarSandboxArmas();
  escenas::InstalarSandboxBarriles();
  escenas::InstalarSandboxComputador();
  escenas::InstalarSandboxEnemigos();
  escenas::InstalarSandboxMotor();
  escenas::InstalarSandboxUi();
}

}  // namespace caza
