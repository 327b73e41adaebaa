#include "autoplay/BotNivel.h"

#include <cmath>
#include <string>
#include <vector>

#include "autoplay/Autopiloto.h"
#include "autoplay/Lectura.h"
#include "enemies/EnemyController.h"
#include "enemies/props/BalasScript.h"
#include "enemies/props/BarrilScript.h"
#include "enemies/props/BotiquinScript.h"
#include "enemies/props/CoinsScript.h"
#include "minigames/ComputadoraScript.h"
#include "niveles/RejillaDelNivel.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/PathAgent.h"
#include "player/PlayerController.h"
#include "weapons/ArmasTabla.h"

namespace caza::autoplay {
namespace {

// A level's pace and habits, in world units and unscaled seconds.
struct EnElNivel {
  Tramo mirar;         ///< Looking at the level before the first move.
  Tramo reaccion;      ///< Between two looks at the screen.
  float alcance;       ///< Fire while something to hit is this close.
  float cuchillo;      ///< Swing the knife at an enemy this close.
  float cuchilloCada;  ///< Seconds between two swings.
  float distancia;     ///< Keep this far from the enemy being hunted.
  float caza;          ///< Enemies this close come before the computers.
  float recoger;       ///< Go for pickups this close.
  float llegada;       ///< A goal this close is reached.
  Tramo quedarse;      ///< Time in a level before going back to the menu.
  Tramo pausaCada;     ///< Between two pauses of its own.
  Tramo pausaDura;
  Tramo trasMorir;        ///< Looking at the game-over panel.
  float otraVez;          ///< After a death: play again rather than go back to the menu.
  float atasco;           ///< Moved less than this in a second while pushing: stuck.
  float segundoDeAtasco;  ///< Seconds the stuck test looks back.
  Tramo desvio;           ///< The side step out of a corner.
  float paseo;            ///< How far a stroll goes, when there is nothing to go for.
  float cambiarArma;      ///< Chance per look of trying another weapon it owns.
  float radio;            ///< The player's half width, kept clear of walls when cutting corners.
  int celdasAlrededor;    ///< How far from a point its nearest walkable cell is looked for.
  int celdasDeVista;      ///< Cells of the path ahead looked at for a straight way.
};
constexpr EnElNivel kNivel{
    .mirar = {0.5f, 1.2f},
    .reaccion = {0.08f, 0.2f},
    .alcance = 6.0f,
    .cuchillo = 1.4f,
    .cuchilloCada = 0.6f,
    .distancia = 2.5f,
    .caza = 7.0f,
    .recoger = 12.0f,
    .llegada = 0.35f,
    .quedarse = {90.0f, 240.0f},
    .pausaCada = {30.0f, 100.0f},
    .pausaDura = {0.4f, 1.8f},
    .trasMorir = {1.0f, 2.5f},
    .otraVez = 0.7f,
    .atasco = 0.15f,
    .segundoDeAtasco = 1.0f,
    .desvio = {0.4f, 0.9f},
    .paseo = 5.0f,
    .cambiarArma = 0.01f,
    .radio = 0.35f,
    .celdasAlrededor = 3,
    .celdasDeVista = 8,
};

struct Controles {
  const char* gameOver;
  const char* otraVez;
  const char* alMenu;
  const char* pantalla;
  const char* hack;
  const char* cerrarPantalla;
  const char* hackear;
  const char* pausa;
  const char* panelPausa;
  const char* reanudar;
  const char* menu;
  const char* disparar;
  const char* cuchillo;
  const char* arma;  ///< Followed by the weapon's number.
  const char* municion;
};
constexpr Controles kControles{
    .gameOver = "PanelGameOver",
    .otraVez = "BotonJugarOtraVez",
    .alMenu = "BotonVolverAlMenu",
    .pantalla = "Computador",
    .hack = "BotonHack",
    .cerrarPantalla = "BotonCerrarPC",
    .hackear = "BotonHackear",
    .pausa = "BotonPausa",
    .panelPausa = "PanelPausa",
    .reanudar = "BotonReanudar",
    .menu = "BotonMenu",
    .disparar = "BotonDisparar",
    .cuchillo = "BotonCuchillo",
    .arma = "Arma",
    .municion = "MunicionText",
};

engine::Vec2 En2D(engine::Vec3 p) {
  return {p.x, p.y};
}

// The nearest of `objetos` to `desde`, with its distance; null when there is none.
engine::GameObject* MasCerca(const std::vector<engine::GameObject*>& objetos, engine::Vec2 desde,
                             float& distancia) {
  engine::GameObject* mejor = nullptr;
  distancia = INFINITY;
  for (engine::GameObject* o : objetos) {
    const float d = (En2D(o->Position()) - desde).Length();
    if (d < distancia) {
      distancia = d;
      mejor = o;
    }
  }
  return mejor;
}

template <class... T>
std::vector<engine::GameObject*> ActivosDe(engine::World& world) {
  std::vector<engine::GameObject*> todos;
  (
      [&] {
        for (engine::GameObject* o : Activos<T>(world))
          todos.push_back(o);
      }(),
      ...);
  return todos;
}

}  // namespace

void BotNivel::OnFirstFrame() {
  Jugar();
}

engine::Routine BotNivel::Jugar() {
  Autopiloto* bot = Autopiloto::De(Object().GetWorld());
  if (!bot)
    co_return;
  const double inicio = GetWorld().RealTime();
  irseA_ = bot->Azar(kNivel.quedarse);
  pausaA_ = bot->Azar(kNivel.pausaCada);
  co_await engine::WaitRealtime(bot->Azar(kNivel.mirar));
  while (true) {
    ahora_ = GetWorld().RealTime() - inicio;
    Decidir(*bot);
    co_await engine::WaitRealtime(bot->Azar(kNivel.reaccion));
  }
}

void BotNivel::Decidir(Autopiloto& bot) {
  if (Paneles(bot))
    return;
  Dedos& dedos = bot.dedos();
  const PlayerController* jugador = PlayerController::playerController.Get();
  if (!jugador) {
    dedos.SoltarTodo();
    return;
  }
  if (ahora_ >= pausaA_ || ahora_ >= irseA_) {
    saliendo_ = ahora_ >= irseA_;
    dedos.SoltarTodo();
    if (dedos.Tocar(kControles.pausa)) {
      finDePausa_ = ahora_ + bot.Azar(kNivel.pausaDura);
      pausaA_ = ahora_ + bot.Azar(kNivel.pausaCada);
      return;
    }
  }
  if (dedos.Tocar(kControles.hackear)) {
    dedos.SoltarTodo();
    return;
  }
  Armas(bot);
  Moverse(bot, En2D(jugador->Object().Position()));
}

bool BotNivel::Paneles(Autopiloto& bot) {
  engine::World& world = GetWorld();
  Dedos& dedos = bot.dedos();
  if (world.Find(kControles.gameOver)) {
    dedos.SoltarTodo();
    if (gameOverDesde_ < 0)
      gameOverDesde_ = ahora_ + bot.Azar(kNivel.trasMorir);
    if (ahora_ >= gameOverDesde_) {
      dedos.Tocar(bot.Suerte(kNivel.otraVez) ? kControles.otraVez : kControles.alMenu);
      gameOverDesde_ = ahora_ + bot.Azar(kNivel.trasMorir);
    }
    return true;
  }
  if (world.Find(kControles.pantalla)) {
    dedos.SoltarTodo();
    // Hack while the hack button takes taps; close once the hack has counted.
    if (!dedos.Tocar(kControles.hack))
      dedos.Tocar(kControles.cerrarPantalla);
    return true;
  }
  if (world.Find(kControles.panelPausa)) {
    dedos.SoltarTodo();
    if (ahora_ >= finDePausa_)
      dedos.Tocar(saliendo_ ? kControles.menu : kControles.reanudar);
    return true;
  }
  return false;
}

void BotNivel::Armas(Autopiloto& bot) {
  engine::World& world = GetWorld();
  Dedos& dedos = bot.dedos();
  const int32_t municion = NumeroEnTexto(world, kControles.municion);
  if (municion > municion_ && municion_ >= 0)
    sinMunicion_.clear();  // a box refills every weapon
  municion_ = municion;
  int32_t enMano = 0;
  for (const ArmaFila& fila : kArmas) {
    if (world.Find(fila.resalte))
      enMano = fila.numero;
  }
  const bool vacia = municion == 0;
  if (vacia && enMano)
    sinMunicion_.insert(enMano);
  if (!vacia && !bot.Suerte(kNivel.cambiarArma))
    return;
  std::vector<int32_t> otras;
  for (const ArmaFila& fila : kArmas) {
    const std::string boton = kControles.arma + std::to_string(fila.numero);
    if (fila.numero != enMano && !sinMunicion_.contains(fila.numero) && dedos.Boton(boton))
      otras.push_back(fila.numero);
  }
  if (!otras.empty()) {
    dedos.Soltar(kControles.disparar);
    dedos.Tocar(kControles.arma +
                std::to_string(otras[bot.Entero(0, static_cast<int>(otras.size()) - 1)]));
  }
}

void BotNivel::Moverse(Autopiloto& bot, engine::Vec2 jugador) {
  engine::World& world = GetWorld();
  Dedos& dedos = bot.dedos();
  float dEnemigo = INFINITY, dBarril = INFINITY, dRecogida = INFINITY, dPc = INFINITY;
  const std::vector<engine::GameObject*> barriles = Activos<BarrilScript>(world);
  engine::GameObject* barril = MasCerca(barriles, jugador, dBarril);
  engine::GameObject* recogida =
      MasCerca(ActivosDe<CoinsScript, BalasScript, BotiquinScript>(world), jugador, dRecogida);
  engine::GameObject* pc = MasCerca(Activos<ComputadoraScript>(world), jugador, dPc);
  std::vector<engine::GameObject*> vivos;
  for (engine::GameObject* o : Activos<EnemyController>(world)) {
    if (o->Get<EnemyController>()->Salud > 0)
      vivos.push_back(o);
    else if (muertos_.insert(o).second)
      ++bot.resumen().bajas;
  }
  engine::GameObject* enemigo = MasCerca(vivos, jugador, dEnemigo);

  // Fire while something to hit is in reach: the weapons aim by themselves.
  const bool blanco = dEnemigo <= kNivel.alcance || dBarril <= kNivel.alcance;
  if (blanco && municion_ != 0)
    dedos.Mantener(kControles.disparar);
  else
    dedos.Soltar(kControles.disparar);
  if (dEnemigo <= kNivel.cuchillo && ahora_ >= cuchilloA_ && dedos.Tocar(kControles.cuchillo))
    cuchilloA_ = ahora_ + kNivel.cuchilloCada;

  engine::Vec2 meta = jugador;
  float alto = kNivel.llegada;  // how close to the goal is close enough
  if (recogida && dRecogida <= kNivel.recoger) {
    meta = En2D(recogida->Position());
  } else if (enemigo && (dEnemigo <= kNivel.caza || !pc)) {
    meta = En2D(enemigo->Position());
    alto = kNivel.distancia;
  } else if (pc) {
    meta = En2D(pc->Position());
  } else if (barril) {
    meta = En2D(barril->Position());
    alto = kNivel.alcance * 0.5f;
  } else {
    if (!conPaseo_ || (paseo_ - jugador).Length() <= kNivel.llegada) {
      const float angulo = bot.Azar({0, 6.2831853f});
      paseo_ = jugador + engine::Vec2{std::cos(angulo), std::sin(angulo)} * kNivel.paseo;
      conPaseo_ = true;
    }
    meta = paseo_;
  }
  if ((meta - jugador).Length() <= alto) {
    dedos.Empujar({});
    ultimaPosicion_ = jugador;
    quietoDesde_ = ahora_;
    return;
  }
  dedos.Empujar(Rumbo(bot, jugador, meta));
}

// Plan: straight at the goal when the way is clear on the level's walkable grid (or there is
// none); otherwise along the grid's path toward the goal, aiming at the farthest cell of the
// next few that is in straight reach, as the enemies' agents do.
engine::Vec2 BotNivel::Camino(engine::Vec2 jugador, engine::Vec2 meta) {
  engine::World& world = GetWorld();
  engine::Navigation* nav = world.FindService<engine::Navigation>();
  const std::shared_ptr<const engine::WalkableGrid> grid = RejillaDelNivel::De(world);
  if (!nav || !grid || grid->Clear(jugador, meta, kNivel.radio))
    return meta;
  const auto desde = grid->NearestWalkable(jugador, kNivel.celdasAlrededor);
  const auto hasta = grid->NearestWalkable(meta, kNivel.celdasAlrededor);
  const engine::PathPlan* plan = desde && hasta ? nav->Plan(grid, *desde, *hasta) : nullptr;
  if (!plan)
    return meta;
  engine::Vec2 punto = grid->Center(*desde);
  engine::GridCell celda = *desde;
  for (int i = 0; i < kNivel.celdasDeVista; ++i) {
    const auto siguiente = plan->Next(celda);
    if (!siguiente || *siguiente == celda)
      break;
    celda = *siguiente;
    if (!grid->Clear(jugador, grid->Center(celda), kNivel.radio))
      break;
    punto = grid->Center(celda);
  }
  return punto;
}

engine::Vec2 BotNivel::Rumbo(Autopiloto& bot, engine::Vec2 jugador, engine::Vec2 meta) {
  if (ahora_ < finDeDesvio_)
    return desvio_;
  // Pushing and not getting anywhere: a wall or a corner; a side step, then on again.
  if ((jugador - ultimaPosicion_).Length() > kNivel.atasco) {
    ultimaPosicion_ = jugador;
    quietoDesde_ = ahora_;
  } else if (ahora_ - quietoDesde_ >= kNivel.segundoDeAtasco) {
    const float angulo = bot.Azar({0, 6.2831853f});
    desvio_ = {std::cos(angulo), std::sin(angulo)};
    finDeDesvio_ = ahora_ + bot.Azar(kNivel.desvio);
    quietoDesde_ = ahora_;
    conPaseo_ = false;
    return desvio_;
  }
  const engine::Vec2 d = Camino(jugador, meta) - jugador;
  const float largo = d.Length();
  return largo > 0 ? d * (1.0f / largo) : engine::Vec2{};
}

}  // namespace caza::autoplay
