/*
 * Brings the game up in one pass, the engine first and the scenes last, behind a flag that lets
 * the body run a single time.
 */
#include "scenes/InstallGame.h"

#include <utility>

#include "ads/Instalar.h"
#include "comun/Instalar.h"
#include "enemies/Instalar.h"
#include "minigames/Instalar.h"
#include "platform/app/Install.h"
#include "platform/core/Registry.h"
#include "player/Instalar.h"
#include "progress/Instalar.h"
#include "scenes/Instalar.h"
#include "shops/Instalar.h"
#include "ui/Instalar.h"
#include "weapons/Instalar.h"

namespace caza {

void InstallGame() {
  static bool instalado = false;
  if (std::exchange(instalado, true))
    return;
  engine::InstallEngine();
  InstalarComun();
  InstalarProgreso();
  InstalarJugador();
  InstalarArmas();
  InstalarEnemigos();
  InstalarMiniJuegos();
  InstalarTiendas();
  InstalarAnuncios();
  InstalarUi();
  InstalarEscenas();
  // Comes last, so the start values it records include whatever the installers above have set.
  engine::Registry::RecordStarts();
}

}  // namespace caza
