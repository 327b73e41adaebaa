/*
 * Hands the engine the components behind the computers and the mini-games, each with its name and
 * Describe function. Its guard flag is its own, separate from the one in InstalarEnemigos, so
 * running one installer does not hold back the other.
 */
#include "minigames/Instalar.h"

#include <utility>

#include "minigames/ComputadorSpawnerScript.h"
#include "minigames/ComputadoraPantallaScript.h"
#include "minigames/ComputadoraScript.h"
#include "minigames/PinchoScript.h"
#include "minigames/PlayerMiniJuego.h"
#include "minigames/PlayerMiniJuego2.h"
#include "minigames/PlayerMiniJuego3.h"
#include "minigames/Spawner2Script.h"
#include "minigames/SpawnerScript.h"
#include "minigames/SueloMiniJuego2Script.h"
#include "minigames/TriggerContadorSalto.h"
#include "platform/core/Registry.h"

namespace caza {

void InstalarMiniJuegos() {
  static bool instalado = false;
  // The flag is up before the first registration, so even a call made while the list is being
  // worked through would return at once.
  if (std::exchange(instalado, true))
    return;
  // Including a component's header registers nothing by itself: a new class needs its own entry in
  // this list.
  engine::RegisterClass<PinchoScript>("PinchoScript", PinchoScript::Describe);
  engine::RegisterClass<PlayerMiniJuego>("PlayerMiniJuego", PlayerMiniJuego::Describe);
  engine::RegisterClass<PlayerMiniJuego2>("PlayerMiniJuego2", PlayerMiniJuego2::Describe);
  engine::RegisterClass<PlayerMiniJuego3>("PlayerMiniJuego3", PlayerMiniJuego3::Describe);
  engine::RegisterClass<Spawner2Script>("Spawner2Script", Spawner2Script::Describe);
  engine::RegisterClass<SpawnerScript>("SpawnerScript", SpawnerScript::Describe);
  engine::RegisterClass<SueloMiniJuego2Script>("SueloMiniJuego2Script",
                                               SueloMiniJuego2Script::Describe);
  engine::RegisterClass<TriggerContadorSalto>("TriggerContadorSalto",
                                              TriggerContadorSalto::Describe);
  engine::RegisterClass<ComputadoraScript>("ComputadoraScript", ComputadoraScript::Describe);
  // Spelled with Computador, unlike the Computadora of its two neighbours; the type and the string
  // have to keep that difference.
  engine::RegisterClass<ComputadorSpawnerScript>("ComputadorSpawnerScript",
                                                 ComputadorSpawnerScript::Describe);
  engine::RegisterClass<ComputadoraPantallaScript>("ComputadoraPantallaScript",
                                                   ComputadoraPantallaScript::Describe);
}

}  // namespace caza
