/*
 * Plays the game by itself and keeps a summary of the run. Once a frame it updates its fingers,
 * gives a new scene an object carrying the bot for that kind of scene, and then compares the
 * game's totals with the last ones seen to count coins, purchases and deaths. Advert cards are
 * handled here, not in the scene bots, since they can come up over any scene. Random choices all
 * draw from one seeded generator, so an added or removed draw shifts the ones after it.
 */
#include "autoplay/Autopiloto.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "autoplay/BotMenu.h"
#include "autoplay/BotMiniJuego.h"
#include "autoplay/BotNivel.h"
#include "platform/ads/AdCard.h"
#include "platform/app/Platform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "progress/Escenas.h"
#include "progress/GameManager.h"

namespace caza::autoplay {
namespace {

// How the bot meets an advert card: the moment it takes to reach for the close control once it
// is offered, and how often (and when) it skips a rewarded advert, losing the reward.
struct ConAnuncios {
  // Ranges are in seconds of the world's real time, and saltarRecompensa is a probability from 0
  // to 1.
  Tramo reaccion;
  float saltarRecompensa;
  Tramo saltoTras;
};
constexpr ConAnuncios kAnuncios{
    .reaccion = {0.3f, 1.2f}, .saltarRecompensa = 0.15f, .saltoTras = {0.8f, 3.0f}};

constexpr std::string_view kPrefijoNivel = "Nivel";
constexpr std::string_view kPrefijoMiniJuego = "MiniJuego";
constexpr const char* kObjetoJugador = "Autopiloto";
constexpr const char* kCierreDelAnuncio = "AdCardClose";
constexpr const char* kPanelGameOver = "PanelGameOver";

}  // namespace

Autopiloto& Autopiloto::Encender(engine::World& world, uint64_t semilla) {
  Autopiloto& bot = world.GetService<Autopiloto>();
  bot.azar_.seed(semilla);
  // The seed is kept in the summary so that a run's random draws can be started again from the
  // same point.
  bot.resumen_.semilla = semilla;
  return bot;
}

Autopiloto* Autopiloto::De(engine::World& world) {
  return world.FindService<Autopiloto>();
}

float Autopiloto::Azar(Tramo t) {
  return std::uniform_real_distribution<float>(t.desde, t.hasta)(azar_);
}

bool Autopiloto::Suerte(float p) {
  // The draw is spread evenly from 0 to 1, so p = 0.15 comes true about 15 times in 100.
  return Azar({0, 1}) < p;
}

// Both ends can come up, unlike a size used as an upper bound: Entero(0, 2) gives 0, 1 or 2.
int Autopiloto::Entero(int desde, int hasta) {
  return std::uniform_int_distribution<int>(desde, hasta)(azar_);
}

void Autopiloto::FrameStart() {
  const auto ahora = std::chrono::steady_clock::now();
  // The first frame has no earlier time to measure from, so timing starts with the second.
  if (empezado_) {
    const double segundos = std::chrono::duration<double>(ahora - ultimoFotograma_).count();
    if (segundos > resumen_.fotogramaMasLento)
      resumen_.fotogramaMasLento = segundos;
  }
  empezado_ = true;
  ultimoFotograma_ = ahora;
  ++resumen_.fotogramas;
  resumen_.segundosDeJuego = world_.RealTime();

  dedos_.Tick();
  // An empty handle marks a scene the bot has not entered yet. NuevaEscena fills it, which keeps a
  // scene from being counted again on the next frame.
  if (!jugador_.Get() && !world_.SceneName().empty())
    NuevaEscena();
  Observar();
  Anuncio();
  Memoria();
}

void Autopiloto::Memoria() {
  const double ahora = world_.RealTime();
  if (ahora < proximaMemoria_)
    return;
  const double mb = engine::Platform::ResidentMegabytes();
  // Zero marks the first reading, which becomes the starting figure and is not printed. Later ones
  // are printed, and the first of them also fills memoriaA10Minutos, negative until then.
  if (proximaMemoria_ == 0) {
    resumen_.memoriaAlEmpezar = mb;
  } else {
    if (resumen_.memoriaA10Minutos < 0)
      resumen_.memoriaA10Minutos = mb;
    std::printf("autoplay: %8.1f s  resident memory %.1f MB\n", ahora, mb);
    std::fflush(stdout);
  }
  // Steps from the planned time, not from the current one, so a late frame does not push later
  // readings back.
  proximaMemoria_ += Resumen::kCadaMemoria;
}

void Autopiloto::Terminar() {
  resumen_.memoriaAlTerminar = engine::Platform::ResidentMegabytes();
  // Taking the larger value keeps the peak from falling below the closing figure.
  resumen_.memoriaPico =
      std::max(engine::Platform::PeakResidentMegabytes(), resumen_.memoriaAlTerminar);
}

void Autopiloto::NuevaEscena() {
  const std::string& escena = world_.SceneName();
  ++resumen_.escenas;
  resumen_.escenasDistintas.insert(escena);
  const bool esNivel = escena.starts_with(kPrefijoNivel);
  if (esNivel)
    ++resumen_.niveles;
  if (anunciarEscenas) {
    std::printf("autoplay: %8.1f s  scene %s\n", world_.RealTime(), escena.c_str());
    std::fflush(stdout);
  }
  engine::LogDebug("autoplay: scene ", escena);
  // Touches held for the old scene must not carry over into the new one.
  dedos_.SoltarTodo();
  gameOver_ = false;
  // Made for unrecognised scenes as well, just without a bot, because jugador_ must be filled for
  // the scene to count as entered.
  engine::GameObject& o = world_.CreateObject(kObjetoJugador);
  jugador_ = &o;
  if (escena == kEscenaMenu)
    o.Add<BotMenu>();
  else if (esNivel)
    o.Add<BotNivel>();
  else if (escena.starts_with(kPrefijoMiniJuego))
    o.Add<BotMiniJuego>();
}

void Autopiloto::Observar() {
  if (!GameManager::gameManager.Get())
    return;
  // The first sight of the game only sets the baseline, so coins and boards owned beforehand are
  // not counted as earned in this run.
  if (!vistaLaPartida_) {
    vistaLaPartida_ = true;
    monedas_ = GameManager::Monedas;
    placas_ = GameManager::ComputadorasHackeadasTotales;
  }
  const int32_t monedas = GameManager::Monedas;
  if (monedas > monedas_)
    resumen_.monedasGanadas += monedas - monedas_;
  // Any drop counts as one purchase: going from 150 to 50 adds 100 spent and 1 purchase. A gain
  // and a cost within one frame show up only as their difference.
  if (monedas < monedas_) {
    resumen_.monedasGastadas += monedas_ - monedas;
    ++resumen_.compras;
  }
  monedas_ = monedas;
  if (GameManager::ComputadorasHackeadasTotales > placas_)
    resumen_.placasMadre += GameManager::ComputadorasHackeadasTotales - placas_;
  placas_ = GameManager::ComputadorasHackeadasTotales;

  const engine::GameObject* panel = world_.Find(kPanelGameOver);
  // Counts the moment the panel appears, not the frames it stays up.
  if (panel && !gameOver_)
    ++resumen_.muertes;
  gameOver_ = panel != nullptr;
}

void Autopiloto::Anuncio() {
  engine::AdCard* tarjeta = engine::AdCard::Of(world_);
  const bool muestra = tarjeta && tarjeta->Showing();
  const double ahora = world_.RealTime();
  // Runs once per card, on the frame it appears. Touches are released so that none stays pressed
  // beneath it.
  if (muestra && !anuncioVisto_) {
    ++resumen_.anuncios;
    dedos_.SoltarTodo();
    const bool recompensa = tarjeta->Kind() == engine::AdKind::Rewarded;
    // Zero means no closing is planned. A rewarded card keeps it unless the 0.15 chance picks a
    // skip, 0.8 to 3 seconds from now.
    cierreDelAnuncio_ = 0;
    if (recompensa && Suerte(kAnuncios.saltarRecompensa))
      cierreDelAnuncio_ = ahora + Azar(kAnuncios.saltoTras);
  }
  anuncioVisto_ = muestra;
  if (!muestra)
    return;
  // An interstitial is closed a moment after its close control comes up.
  if (tarjeta->Kind() == engine::AdKind::Interstitial && tarjeta->CanClose() &&
      cierreDelAnuncio_ == 0)
    cierreDelAnuncio_ = ahora + Azar(kAnuncios.reaccion);
  // A planned time may pass before the card can be closed; the tap then waits for the close
  // control.
  if (cierreDelAnuncio_ > 0 && ahora >= cierreDelAnuncio_ && tarjeta->CanClose()) {
    dedos_.Tocar(kCierreDelAnuncio);
    // Tried again a moment later should the tap not have closed it.
    cierreDelAnuncio_ = ahora + Azar(kAnuncios.reaccion);
  }
}

}  // namespace caza::autoplay
