// Cost of one frame of a level in a fight: the level floor split by inner walls, the player, N
// enemies awake and chasing it over the walkable grid, and 100 revolver bullets in flight (topped
// up as they vanish), headless. Beside it the same scene with the agents switched off, the
// baseline, and the share of the frame that path planning and steering took.
//
//   enemies/15            the level's busiest count: the figure the frame budget is for
//   enemies/5 … 50        the curve
//   *_agentes_off         the baseline
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyController.h"
#include "platform/core/Library.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "player/PlayerController.h"
#include "scenes/Enemigos.h"
#include "scenes/InstallGame.h"
#include "scenes/PlayerPrefab.h"
#include "scenes/SceneParts.h"
#include "weapons/EnemyBulletScript.h"

namespace {

using engine::Vec2;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCalentamiento = 120;  // frames before timing: the enemies reach the fight
constexpr int kBalas = 100;
constexpr float kVelocidadBala = 12;
constexpr float kInmortal = 1e9f;
// The player runs round a loop in the left room at its running speed, so its cell keeps changing
// and the plans with it.
constexpr Vec2 kCentroVuelta{-8, 0};
constexpr float kRadioVuelta = 3;
constexpr float kVelocidadJugador = 5;

// 24 × 10 cells of 1 unit from (-12, -5), top row first, as in the enemy sandbox.
constexpr const char* kPlano[] = {
    "...........#............", "...........#............", "...........#.....#......",
    "...........#.....#......", "...........#.....#......", "...........#.....#......",
    "...........#.....#......", ".................#......", ".................#......",
    ".................#......",
};
constexpr int kAncho = 24, kAlto = 10;
constexpr Vec2 kOrigen{-12, -5};

std::shared_ptr<engine::WalkableGrid> Rejilla() {
  std::vector<bool> c(static_cast<size_t>(kAncho * kAlto));
  for (int f = 0; f < kAlto; ++f) {
    for (int x = 0; x < kAncho; ++x)
      c[static_cast<size_t>((kAlto - 1 - f) * kAncho + x)] = kPlano[f][x] != '#';
  }
  return std::make_shared<engine::WalkableGrid>(kAncho, kAlto, 1.0f, kOrigen, std::move(c));
}

void Escena(engine::World& world, int enemigos) {
  using namespace caza::escenas;
  AbrirEscena(world, {.fondo = {0, 0, 0, 1}});
  CrearSueloDePruebas(world);
  const auto grid = Rejilla();
  for (int f = 0; f < kAlto; ++f) {
    for (int x = 0; x < kAncho; ++x) {
      if (kPlano[f][x] != '#')
        continue;
      engine::GameObject& m = world.CreateObject("Muro");
      m.tag = "Ground";
      m.layer = engine::PhysicsLayers::Index("Ground");
      m.SetPosition(grid->Center({x, kAlto - 1 - f}));
      m.Add<engine::BoxCollider2D>();
    }
  }
  CrearJugador(world, {-9, 0}, nullptr);
  // Spread over the walkable cells right of the first wall, every enemy awake.
  std::vector<LugarDeEnemigo> lugares;
  for (int i = 0; i < enemigos; ++i) {
    const int x = 13 + (i * 7) % 11, y = (i * 3) % kAlto;
    if (!grid->Walkable({x, y}))
      continue;
    lugares.push_back({.tipo = i % 3 == 0 ? TipoEnemigo::Pesado : TipoEnemigo::Guardia,
                       .posicion = grid->Center({x, y}),
                       .despierto = true});
  }
  for (int x = 1; lugares.size() < static_cast<size_t>(enemigos); ++x)
    lugares.push_back({.posicion = grid->Center({x % 10, 1 + x / 10}), .despierto = true});
  ColocarEnemigos(world, lugares, {}, grid);
}

// Keeps kBalas bullets flying across the level in random directions.
class Balas {
 public:
  void Rellenar(engine::World& world) {
    std::erase_if(vivas_, [](const engine::ObjectHandle& h) { return !h || h->Removed(); });
    const engine::TemplateRef bala = caza::escenas::PlantillasDeProyectiles()[0];
    while (vivas_.size() < static_cast<size_t>(kBalas)) {
      const Vec2 p{engine::Random::Range(-11.0f, 11.0f), engine::Random::Range(-4.5f, 4.5f)};
      engine::GameObject* o = world.Instantiate(bala, {p.x, p.y, 0});
      if (!o)
        return;
      auto* b = o->Get<caza::EnemyBulletScript>();
      b->SinObtetivo = true;
      b->Speed = kVelocidadBala;
      const float a = engine::Random::Range(0.0f, 360.0f);
      b->direction = engine::Rotate({1, 0}, a);
      vivas_.emplace_back(o);
    }
  }

 private:
  std::vector<engine::ObjectHandle> vivas_;
};

void BM_FrameEnCombate(benchmark::State& state, bool agentes) {
  caza::InstallGame();
  const int enemigos = static_cast<int>(state.range(0));
  const std::string nombre = "BenchEnemigos" + std::to_string(enemigos);
  engine::Library::DefineScene(nombre, [enemigos](engine::World& w) { Escena(w, enemigos); });
  engine::Random::Seed(1);
  engine::World world;
  world.LoadSceneNow(nombre);
  caza::PlayerController::Salud = 1 << 30;
  std::vector<engine::PathAgent*> agentesDeLaEscena;
  for (engine::GameObject* o : world.Objects()) {
    if (auto* ec = o->Get<caza::EnemyController>())
      ec->Salud = kInmortal;
    if (auto* a = o->Get<engine::PathAgent>()) {
      a->SetEnabled(agentes);
      agentesDeLaEscena.push_back(a);
    }
  }
  Balas balas;
  engine::GameObject* jugador = world.FindAny("Player");
  double angulo = 0;
  // One frame of the fight; hits wake agents through the recovery, so the baseline switches them
  // off again every frame.
  const auto frame = [&] {
    balas.Rellenar(world);
    angulo += kVelocidadJugador / kRadioVuelta * kFrame;
    jugador->SetPosition(kCentroVuelta + Vec2{static_cast<float>(std::cos(angulo)),
                                              static_cast<float>(std::sin(angulo))} *
                                             kRadioVuelta);
    if (!agentes) {
      for (engine::PathAgent* a : agentesDeLaEscena)
        a->SetEnabled(false);
    }
    world.Frame(kFrame);
  };
  for (int i = 0; i < kCalentamiento; ++i)
    frame();
  engine::Navigation& nav = world.GetService<engine::Navigation>();
  nav.ResetStats();
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state)
    frame();
  const std::chrono::duration<double, std::micro> total = std::chrono::steady_clock::now() - inicio;
  const double frames = static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = total.count() / frames;
  state.counters["planning_us_per_frame"] = nav.Stats().seconds * 1e6 / frames;
  state.counters["planning_share"] = nav.Stats().seconds * 1e6 / total.count();
  state.counters["searches_per_frame"] = static_cast<double>(nav.Stats().searches) / frames;
  state.counters["agents"] = static_cast<double>(agentesDeLaEscena.size());
}

void BM_Enemigos(benchmark::State& state) {
  BM_FrameEnCombate(state, true);
}
void BM_Enemigos_agentes_off(benchmark::State& state) {
  BM_FrameEnCombate(state, false);
}
BENCHMARK(BM_Enemigos)->Arg(5)->Arg(10)->Arg(15)->Arg(25)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Enemigos_agentes_off)->Arg(5)->Arg(15)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
