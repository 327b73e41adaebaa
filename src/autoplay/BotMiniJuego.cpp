#include "autoplay/BotMiniJuego.h"

#include <cmath>

#include "autoplay/Autopiloto.h"
#include "autoplay/Lectura.h"
#include "minigames/PinchoScript.h"
#include "minigames/PlayerMiniJuego.h"
#include "minigames/PlayerMiniJuego2.h"
#include "minigames/PlayerMiniJuego3.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace caza::autoplay {
namespace {

// How the bot plays the mini-games, in world units and unscaled seconds: how long before a
// spike arrives it jumps, before a saw arrives it flips or changes lanes, how long a flip takes
// to be worth starting, and how often it misses an obstacle.
struct EnElMiniJuego {
  Tramo mirar;
  float saltarA;
  float voltearA;
  float volteoDura;
  float cambiarDeCarrilA;
  float piso;         ///< Height of the flip mini-game's floors' saws, either side of the middle.
  float carril;       ///< Height of the corridor's lanes, either side of the middle.
  float medioCarril;  ///< An obstacle this close to a lane's height is in it.
  float enCarril;     ///< Close enough to a lane's centre to stop steering.
  float despiste;     ///< Chance of not reacting to an obstacle.
  float pausaEntreToques;
  Tramo trasTerminar;  ///< Looking at the end panel.
  float otroNivel;     ///< After the end: a new level rather than the menu.
};
constexpr EnElMiniJuego kMini{
    .mirar = {0.3f, 0.8f},
    .saltarA = 0.27f,
    .voltearA = 0.85f,
    .volteoDura = 0.7f,
    .cambiarDeCarrilA = 1.1f,
    .piso = 2.5f,
    .carril = 1.0f,
    .medioCarril = 1.0f,
    .enCarril = 0.15f,
    .despiste = 0.008f,
    .pausaEntreToques = 0.25f,
    .trasTerminar = {0.8f, 2.0f},
    .otroNivel = 0.6f,
};

struct Controles {
  const char* saltar;
  const char* voltear;
  const char* ganado;
  const char* perdido;
  const char* nivelGanado;
  const char* menuGanado;
  const char* nivelPerdido;
  const char* menuPerdido;
};
constexpr Controles kControles{
    .saltar = "BotonSaltar",
    .voltear = "BotonCambiar",
    .ganado = "PantallaMiniJuegoCompletado",
    .perdido = "PantallaGameOver",
    .nivelGanado = "BotonNivelCompletado",
    .menuGanado = "BotonMenuCompletado",
    .nivelPerdido = "BotonNivelGameOver",
    .menuPerdido = "BotonMenuGameOver",
};

engine::Vec2 En2D(engine::Vec3 p) {
  return {p.x, p.y};
}

}  // namespace

void BotMiniJuego::OnFirstFrame() {
  Jugar();
}

engine::Routine BotMiniJuego::Jugar() {
  Autopiloto* bot = Autopiloto::De(GetWorld());
  if (!bot)
    co_return;
  engine::World& world = GetWorld();
  co_await engine::WaitRealtime(bot->Azar(kMini.mirar));
  // Every frame until one of the end panels shows.
  while (true) {
    const bool ganado = world.Find(kControles.ganado) != nullptr;
    const bool perdido = world.Find(kControles.perdido) != nullptr;
    if (ganado || perdido) {
      bot->dedos().SoltarTodo();
      ++(ganado ? bot->resumen().miniJuegosGanados : bot->resumen().miniJuegosPerdidos);
      break;
    }
    Esquivar(*bot);
    co_await engine::WaitRealtime(0);
  }
  const bool ganado = world.Find(kControles.ganado) != nullptr;
  const bool nivel = bot->Suerte(kMini.otroNivel);
  const char* boton = ganado ? (nivel ? kControles.nivelGanado : kControles.menuGanado)
                             : (nivel ? kControles.nivelPerdido : kControles.menuPerdido);
  while (true) {
    co_await engine::WaitRealtime(bot->Azar(kMini.trasTerminar));
    bot->dedos().Tocar(boton);
  }
}

engine::GameObject* BotMiniJuego::Proximo(engine::Vec2 jugador, float& segundos,
                                          const float* carril) const {
  engine::GameObject* mejor = nullptr;
  segundos = INFINITY;
  for (engine::GameObject* o : Activos<PinchoScript>(const_cast<engine::World&>(GetWorld()))) {
    const PinchoScript* p = o->Get<PinchoScript>();
    const engine::Vec2 pos = En2D(o->Position());
    if (!p->Left || p->Velocidad <= 0 || pos.x < jugador.x)
      continue;
    if (carril && std::fabs(pos.y - *carril) > kMini.medioCarril)
      continue;
    const float t = (pos.x - jugador.x) / p->Velocidad;
    if (t < segundos) {
      segundos = t;
      mejor = o;
    }
  }
  return mejor;
}

bool BotMiniJuego::Atento(Autopiloto& bot, engine::GameObject& obstaculo) {
  if (visto_.Get() != &obstaculo) {
    visto_ = &obstaculo;
    atento_ = !bot.Suerte(kMini.despiste);
  }
  return atento_;
}

void BotMiniJuego::Esquivar(Autopiloto& bot) {
  engine::World& world = GetWorld();
  engine::GameObject* jugador = world.Find("Player");
  if (!jugador)
    return;
  const engine::Vec2 yo = En2D(jugador->Position());
  const double ahora = world.RealTime();
  Dedos& dedos = bot.dedos();
  float t = 0;

  if (jugador->Get<PlayerMiniJuego>()) {
    engine::GameObject* pincho = Proximo(yo, t, nullptr);
    if (pincho && t <= kMini.saltarA && ahora >= esperaHasta_ && Atento(bot, *pincho) &&
        dedos.Tocar(kControles.saltar))
      esperaHasta_ = ahora + kMini.pausaEntreToques;
    return;
  }
  if (const PlayerMiniJuego2* volteo = jugador->Get<PlayerMiniJuego2>()) {
    // The floor it is on or heading for: the lower one while ArribaAbajo is set.
    const float aqui = volteo->ArribaAbajo ? -kMini.piso : kMini.piso;
    const float alla = -aqui;
    float tAlla = 0;
    engine::GameObject* sierra = Proximo(yo, t, &aqui);
    Proximo(yo, tAlla, &alla);
    if (sierra && t <= kMini.voltearA && tAlla > kMini.volteoDura && ahora >= esperaHasta_ &&
        Atento(bot, *sierra) && dedos.Tocar(kControles.voltear))
      esperaHasta_ = ahora + kMini.pausaEntreToques;
    return;
  }
  if (jugador->Get<PlayerMiniJuego3>()) {
    // Two lanes, one each side of the middle: keep to the one no saw is about to sweep.
    const float arriba = kMini.carril, abajo = -kMini.carril;
    float tArriba = 0, tAbajo = 0;
    engine::GameObject* sArriba = Proximo(yo, tArriba, &arriba);
    engine::GameObject* sAbajo = Proximo(yo, tAbajo, &abajo);
    const bool enArriba = yo.y >= 0;
    float meta = enArriba ? arriba : abajo;
    engine::GameObject* amenaza = enArriba ? sArriba : sAbajo;
    const float tAmenaza = enArriba ? tArriba : tAbajo;
    const float tOtro = enArriba ? tAbajo : tArriba;
    if (amenaza && tAmenaza <= kMini.cambiarDeCarrilA && tOtro > tAmenaza && Atento(bot, *amenaza))
      meta = -meta;
    const float falta = meta - yo.y;
    dedos.Empujar(std::fabs(falta) <= kMini.enCarril ? engine::Vec2{}
                                                     : engine::Vec2{0, falta > 0 ? 1.0f : -1.0f});
  }
}

}  // namespace caza::autoplay
