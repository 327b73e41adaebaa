/*
 * Hooks the bot into the program: it registers the bot's classes, adds two command-line options
 * and sets callbacks for the start and the end of a run. The option parsers just fill one shared
 * request, and the run-start callback reads it once there is a world to act on. The autopilot and
 * the time limit are independent, so a run can be limited without the bot. At the end of a run the
 * bot, if there is one, is closed and its summary printed.
 */
#include "autoplay/Instalar.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "autoplay/Autopiloto.h"
#include "autoplay/BotMenu.h"
#include "autoplay/BotMiniJuego.h"
#include "autoplay/BotNivel.h"
#include "platform/app/App.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace caza {
namespace {

// Ends the run once `segundos` of game time (unscaled, so pauses and adverts count) have passed.
class FinDelTiempo : public engine::Service {
 public:
  explicit FinDelTiempo(engine::World& world) : world_(world) {}
  double segundos = 0;
  void FrameStart() override {
    if (world_.RealTime() >= segundos)
      world_.RequestQuit();
  }

 private:
  engine::World& world_;
};

struct Pedido {
  bool autoplay = false;
  double segundos = 0;  // 0: no limit
};
// A function-local static, so the parsers and the run-start callback share one request, built on
// first use.
Pedido& ElPedido() {
  static Pedido pedido;
  return pedido;
}

// The whole text must be one finite number above 0: "90" and "1.5" pass, "90s" leaves a character
// unread, and "inf" parses but is not finite. A refused text leaves the request as it was.
bool LeerSegundos(const std::string& texto) {
  double s = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), s);
  if (r.ec != std::errc() || r.ptr != texto.data() + texto.size() || !std::isfinite(s) || s <= 0)
    return false;
  ElPedido().segundos = s;
  return true;
}

}  // namespace

void InstalarAutoplay() {
  static bool instalado = false;
  // exchange hands back the old flag while setting it, so a second call leaves before registering
  // anything again.
  if (std::exchange(instalado, true))
    return;
  engine::RegisterClass<autoplay::BotMenu>("BotMenu",
                                           [](engine::ClassBuilder<autoplay::BotMenu>&) {});
  engine::RegisterClass<autoplay::BotMiniJuego>(
      "BotMiniJuego", [](engine::ClassBuilder<autoplay::BotMiniJuego>&) {});
  engine::RegisterClass<autoplay::BotNivel>("BotNivel",
                                            [](engine::ClassBuilder<autoplay::BotNivel>&) {});

  engine::App::AddOption("--autoplay", "",
                         "the game plays itself through its own controls (seeded by --seed)",
                         [](const std::string&) {
                           ElPedido().autoplay = true;
                           return true;
                         });
  engine::App::AddOption("--seconds", "S", "stop after S seconds of game time (S above 0)",
                         LeerSegundos);
  engine::App::OnRunStart([](engine::World& world, const engine::AppOptions& opciones) {
    const Pedido& pedido = ElPedido();
    // A seed given in the options wins; otherwise the bot takes the engine's current one.
    if (pedido.autoplay)
      autoplay::Autopiloto::Encender(
          world, opciones.seed ? *opciones.seed : engine::Random::CurrentSeed());
    // The service is fetched only when there is a limit, since its default of 0 seconds would end
    // the run on its first frame.
    if (pedido.segundos > 0)
      world.GetService<FinDelTiempo>().segundos = pedido.segundos;
  });
  engine::App::OnRunEnd([](engine::World& world, int estado) {
    if (autoplay::Autopiloto* bot = autoplay::Autopiloto::De(world)) {
      bot->Terminar();
      std::fputs(bot->resumen().Texto().c_str(), stdout);
      std::fflush(stdout);
    }
    // The exit state passes through unchanged, with or without a bot.
    return estado;
  });
}

}  // namespace caza
