#include "ui/CanvasScript.h"

#include <string>

#include "platform/app/Platform.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "progress/Escenas.h"
#include "progress/GameManager.h"
#include "shops/TiendaScript.h"
#include "shops/TiendaSkinsScript.h"

namespace caza {
namespace {

// The time scales of the pause and resume actions.
struct Escalas {
  float pausado;
  float enJuego;
};
constexpr Escalas kEscala{0.0f, 1.0f};

// A missing current instance is reported once per scene, so a button pressed again and again
// does not flood the log.
void FaltaActual(const char* clase, const char* accion) {
  // The message names the action, the missing class and the scene, so one log entry is enough to
  // place the problem.
  engine::World& world = engine::World::Current();
  world.LogOncePerScene(std::string("CanvasScript.") + accion + ": no current " + clase +
                        " in scene " + world.SceneName() + "; skipped");
}

// Callers must test the result: null has already been reported under the name given in accion, so
// they need no log of their own.
GameManager* GameManagerActual(const char* accion) {
  GameManager* gm = GameManager::gameManager.Get();
  if (!gm)
    FaltaActual("GameManager", accion);
  return gm;
}

}  // namespace

void CanvasScript::Describe(engine::ClassBuilder<CanvasScript>& c) {
  c.Current("canvasScript", &CanvasScript::canvasScript)
      .Field("NumeroDeMiniJuegoDefinido", &CanvasScript::NumeroDeMiniJuegoDefinido)
      .Field("NumeroDeMiniJuego", &CanvasScript::NumeroDeMiniJuego)
      .Field("Silenciar", &CanvasScript::Silenciar)
      .Field("Controles", &CanvasScript::Controles)
      .Field("BotonHackear", &CanvasScript::BotonHackear)
      .Field("SaludText", &CanvasScript::SaludText)
      .Field("MonedasText", &CanvasScript::MonedasText)
      .Field("MonedasTiendaText", &CanvasScript::MonedasTiendaText)
      .Field("MunicionText", &CanvasScript::MunicionText)
      .Field("Computador", &CanvasScript::Computador)
      .Field("BotonHack", &CanvasScript::BotonHack)
      .Field("IconosPantallaHack", &CanvasScript::IconosPantallaHack)
      .Field("ComputadorasHackeadasText", &CanvasScript::ComputadorasHackeadasText)
      .Field("ComputadorasHackeadasTextGUI", &CanvasScript::ComputadorasHackeadasTextGUI)
      .Field("MainCamera", &CanvasScript::MainCamera)
      .Field("BotonComprarQuitarAnuncios", &CanvasScript::BotonComprarQuitarAnuncios)
      .Field("TextoEliminarAnuncios", &CanvasScript::TextoEliminarAnuncios)
      .Field("AvisoNoSeGuarda", &CanvasScript::AvisoNoSeGuarda)
      .Field("PanelGameOver", &CanvasScript::PanelGameOver)
      .Field("InstruccionesDePlacasMadre", &CanvasScript::InstruccionesDePlacasMadre)
      .Field("ComputadorasHackeadasTotales", &CanvasScript::ComputadorasHackeadasTotales)
      .Field("NumeroDeComputadoraActiva", &CanvasScript::NumeroDeComputadoraActiva)
      .Operation("JuegoPausado", &CanvasScript::JuegoPausado)
      .Operation("JuegoDesPausado", &CanvasScript::JuegoDesPausado)
      .Operation("VolverAlMenu", &CanvasScript::VolverAlMenu)
      .Operation("GMIniciarJuego", &CanvasScript::GMIniciarJuego)
      .Operation("GMComprarEliminarAnuncios", &CanvasScript::GMComprarEliminarAnuncios)
      .Operation("BorrarPartida", &CanvasScript::BorrarPartida)
      .Operation("SilenciarJuego", &CanvasScript::SilenciarJuego)
      .Operation("AbrirURL", &CanvasScript::AbrirURL)
      .Operation("CerrarJuego", &CanvasScript::CerrarJuego);
}

void CanvasScript::OnCreate() {
  // The handle is shared by the whole process, so the canvas created last is the current one.
  canvasScript = this;
  MainCamera = engine::Camera::Main(GetWorld());
}

// Runs after the game manager's first frame (it is made first in every scene).
void CanvasScript::OnFirstFrame() {
  // Selecting a weapon goes through the current WeaponsScript, which is why this waits for the
  // first frame instead of running in OnCreate.
  RestaurarArmaSeleccionada();
  DefinirNumeroDeMiniJuego();
}

// Pausing and resuming set fixed scales (0 and 1) and keep no count, so one resume ends the pause
// however many times it was requested.
void CanvasScript::JuegoPausado() {
  GetWorld().SetTimeScale(kEscala.pausado);
}

void CanvasScript::JuegoDesPausado() {
  GetWorld().SetTimeScale(kEscala.enJuego);
}

void CanvasScript::VolverAlMenu() {
  if (GameManager* gm = GameManagerActual("VolverAlMenu"))
    gm->IrAlMenu();
}

void CanvasScript::GMIniciarJuego() {
  if (GameManager* gm = GameManagerActual("GMIniciarJuego"))
    gm->IniciarJuego();
}

void CanvasScript::GMComprarEliminarAnuncios() {
  if (GameManager* gm = GameManagerActual("GMComprarEliminarAnuncios"))
    gm->ComprarQuitarAnuncios();
}

// The menu is requested first: the load comes after this frame, so the resets below still run
// against this scene's game manager and shops.
void CanvasScript::BorrarPartida() {
  GetWorld().LoadScene(std::string(kEscenaMenu));
  if (GameManager* gm = GameManagerActual("BorrarPartida"))
    gm->BorrarPartida();
  // Each reset stands alone: a missing shop is logged and skipped, and the other resets and the
  // requested load still go ahead.
  if (TiendaScript* tienda = TiendaScript::tiendaScript.Get()) {
    tienda->BorrarPartidaTienda();
  } else {
    FaltaActual("TiendaScript", "BorrarPartida");
  }
  if (TiendaSkinsScript* skins = TiendaSkinsScript::tiendaSkinsScript.Get()) {
    skins->BorrarPartidaTiendaSkins();
  } else {
    FaltaActual("TiendaSkinsScript", "BorrarPartida");
  }
}

void CanvasScript::SilenciarJuego() {
  // A missing camera is only logged; the sound is toggled either way, since the audio service does
  // not depend on it here.
  if (!MainCamera)
    engine::LogDebug("CanvasScript.SilenciarJuego: no main camera in scene ",
                     GetWorld().SceneName());
  // The flag flips before it is passed on, so it matches the audio state: from false, one press
  // stores true and pauses the audio, and the next stores false and resumes it.
  Silenciar = !Silenciar;
  GetWorld().GetService<engine::Audio>().SetPaused(Silenciar);
  engine::LogDebug("CanvasScript.SilenciarJuego: sound ", Silenciar ? "muted" : "on");
}

void CanvasScript::AbrirURL() {
  engine::Platform::OpenUrl(engine::Settings::Get().privacyPolicyUrl);
}

void CanvasScript::CerrarJuego() {
  engine::Platform::Quit();
}

}  // namespace caza
