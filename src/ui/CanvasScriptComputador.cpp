// The computer screen of the canvas: hacking the computer the player stands at, closing the
// screen (which leads to the next mini-game once 3 computers of the level are hacked), and where
// the mini-game cycle starts.
#include <string>

#include "comun/AvisoPorEscena.h"
#include "comun/SumaSegura.h"
#include "minigames/ComputadorSpawnerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/ui/UiButton.h"
#include "progress/GameManager.h"
#include "ui/CanvasScript.h"

namespace caza {
namespace {

constexpr const char* kQuien = "CanvasScript";

// The mini-game cycle: its start is drawn from 1 to 2 (both included); each load moves it on,
// and after the last mini-game it starts again from 0.
struct CicloMiniJuegos {
  int32_t primerInicio;
  int32_t ultimoInicio;
  int32_t ultimo;
  int32_t reinicio;
  int32_t hackeosPorNivel;
};
constexpr CicloMiniJuegos kCiclo{
    .primerInicio = 1,
    .ultimoInicio = 2,
    .ultimo = 3,
    .reinicio = 0,
    .hackeosPorNivel = ComputadorSpawnerScript::kComputadorasEncendidas,
};
constexpr const char* kPrefijoMiniJuego = "MiniJuego";

constexpr const char* kParametroHackear = "Hackear";
constexpr const char* kTriggerNormal = "Normal";
constexpr float kEnJuego = 1.0f;

engine::Animator* AnimadorDe(const engine::GameObject* o) {
  return o ? o->Get<engine::Animator>() : nullptr;
}

void Disponible(engine::Handle<engine::UiButton>& boton, bool disponible) {
  if (engine::UiButton* b = boton.Get())
    b->interactable = disponible;
}

}  // namespace

void CanvasScript::DescribeComputador(engine::ClassBuilder<CanvasScript>& c) {
  c.Field("BotonCerrarPC", &CanvasScript::BotonCerrarPC)
      .Operation("HackearPC", &CanvasScript::HackearPC)
      .Operation("CerrarPC", &CanvasScript::CerrarPC);
}

void CanvasScript::HackearPC() {
  if (ComputadorSpawnerScript* spawner = Actual(ComputadorSpawnerScript::computadorSpawnerScript,
                                                kQuien, "ComputadorSpawnerScript")) {
    spawner->DesactivarComputadoraYaHackeada(NumeroDeComputadoraActiva);
  }
  Disponible(BotonHack, false);
  // The computer is off already; closing before the clip has counted it would lose it for good.
  Disponible(BotonCerrarPC, false);
  if (engine::Animator* iconos = AnimadorDe(IconosPantallaHack.Get()))
    iconos->SetBool(kParametroHackear, true);
}

void CanvasScript::CerrarPC() {
  Disponible(BotonHack, true);
  if (engine::UiButton* boton = BotonHack.Get()) {
    if (engine::Animator* animador = AnimadorDe(&boton->Object()))
      animador->SetTrigger(kTriggerNormal);
  }
  if (engine::Animator* iconos = AnimadorDe(IconosPantallaHack.Get()))
    iconos->SetBool(kParametroHackear, false);
  if (engine::GameObject* pantalla = Computador.Get())
    pantalla->SetActive(false);
  GetWorld().SetTimeScale(kEnJuego);

  GameManager* gm = Actual(GameManager::gameManager, kQuien, "GameManager");
  if (!gm || gm->ComputadorasHackeadas < kCiclo.hackeosPorNivel)
    return;
  NumeroDeMiniJuego = SumaSegura(NumeroDeMiniJuego, 1);
  GetWorld().LoadScene(kPrefijoMiniJuego + std::to_string(NumeroDeMiniJuego));
  if (NumeroDeMiniJuego >= kCiclo.ultimo)
    NumeroDeMiniJuego = kCiclo.reinicio;
}

void CanvasScript::DefinirNumeroDeMiniJuego() {
  if (NumeroDeMiniJuegoDefinido)
    return;
  NumeroDeMiniJuegoDefinido = true;
  NumeroDeMiniJuego = engine::Random::Range(kCiclo.primerInicio, kCiclo.ultimoInicio + 1);
}

}  // namespace caza
