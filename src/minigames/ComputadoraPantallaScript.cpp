/*
 * Counts a finished hack and shows the new total. The count lives in the game manager and this
 * component keeps no state, so the manager must be found before anything on the screen changes.
 */
#include "minigames/ComputadoraPantallaScript.h"

#include <string>

#include "comun/AvisoPorEscena.h"
#include "comun/Pantalla.h"
#include "minigames/ComputadorSpawnerScript.h"
#include "platform/core/Registry.h"
#include "progress/GameManager.h"

namespace caza {
namespace {

constexpr const char* kQuien = "ComputadoraPantallaScript";

}  // namespace

void ComputadoraPantallaScript::Describe(engine::ClassBuilder<ComputadoraPantallaScript>& c) {
  c.Operation("ComputadoraHackeada", &ComputadoraPantallaScript::ComputadoraHackeada);
}

void ComputadoraPantallaScript::ComputadoraHackeada() {
  GameManager* gm = Actual(GameManager::gameManager, kQuien, "GameManager");
  if (!gm)
    return;
  ++gm->ComputadorasHackeadas;
  // The first hack gives "1/3". The second number is the spawner's constant, so it stays 3 even in
  // a level where fewer computers could be switched on.
  const std::string texto = std::to_string(gm->ComputadorasHackeadas) + "/" +
                            std::to_string(ComputadorSpawnerScript::kComputadorasEncendidas);
  // Both places get the same string, built after the increment, so they agree.
  MostrarEnPantalla(TextoDePantalla::ComputadorasHackeadas, std::string_view(texto), kQuien);
  MostrarEnPantalla(TextoDePantalla::ComputadorasHackeadasGUI, std::string_view(texto), kQuien);
  // The hack is counted: closing the screen can no longer lose it.
  HabilitarEnPantalla(ElementoDePantalla::BotonCerrarPC, true, kQuien);
}

}  // namespace caza
