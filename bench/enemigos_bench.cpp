// Cost of one frame of a real level in a fight, headless: the busiest level (the most enemies,
// then the most floor) as the game builds it from its map, every enemy awake and chasing the
// player over the map's walkable grid, and 100 revolver bullets in flight from its floor (topped
// up as they vanish). Beside it the same scene with the agents switched off, the baseline, and
// the share of the frame that path planning and steering took.
//
//   enemies/15            the level's own count: the figure the frame budget is for
//   enemies/5 … 50        the curve: fewer are parked, more stand on the level's floor
//   *_agentes_off         the baseline
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "enemies/Enemigos.h"
#include "enemies/EnemyController.h"
#include "niveles/Mapa.h"
#include "platform/core/Library.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/PathAgent.h"
#include "platform/storage/Storage.h"
#include "player/PlayerController.h"
#include "player/PlayerPrefab.h"
#include "progress/Escenas.h"
#include "scenes/InstallGame.h"
#include "weapons/EnemyBulletScript.h"
#include "weapons/ProjectileTemplates.h"

namespace {

using engine::Vec2;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCalentamiento = 120;  // frames before timing: the enemies set off
constexpr int kBalas = 100;
constexpr float kVelocidadBala = 12;
constexpr float kInmortal = 1e9f;
// The player runs round a loop by its start point at its running speed, so its cell keeps
// changing and the plans with it.
constexpr float kRadioVuelta = 1.5f;
constexpr float kVelocidadJugador = 5;
// The busiest level: the most enemies on its map, then the most floor.
struct Nivel {
  std::string nombre;
  caza::Mapa mapa;
  std::vector<Vec2> suelo;  // centres of the walkable cells
};
Nivel NivelMasConcurrido() {
  Nivel mejor;
  for (std::string_view n : caza::kNiveles) {
    Nivel nivel{std::string(n), caza::CargarMapa(n), {}};
    for (int y = 0; y < nivel.mapa.alto; ++y) {
      for (int x = 0; x < nivel.mapa.ancho; ++x) {
        if (nivel.mapa.Transitable(x, y))
          nivel.suelo.push_back(nivel.mapa.Celda(x, y).Centro());
      }
    }
    const auto clave = [](const Nivel& v) {
      return std::pair{v.mapa.enemigos.size(), v.suelo.size()};
    };
    if (mejor.nombre.empty() || clave(nivel) > clave(mejor))
      mejor = std::move(nivel);
  }
  return mejor;
}

// Keeps kBalas bullets flying across the level's floor in random directions.
class Balas {
 public:
  void Rellenar(engine::World& world, const std::vector<Vec2>& suelo) {
    std::erase_if(vivas_, [](const engine::ObjectHandle& h) { return !h || h->Removed(); });
    const engine::TemplateRef bala = caza::escenas::PlantillasDeProyectiles()[0];
    while (vivas_.size() < static_cast<size_t>(kBalas)) {
      const Vec2 p =
          suelo[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(suelo.size())))];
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
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("caza-enemigos-bench-" + std::to_string(::getpid()));
  engine::Storage::SetDataDir(dir.string());
  caza::InstallGame();
  const Nivel nivel = NivelMasConcurrido();
  const int enemigos = static_cast<int>(state.range(0));
  engine::Random::Seed(1);
  engine::World world;
  world.LoadSceneNow(nivel.nombre);
  world.Frame(kFrame);
  caza::PlayerController::Salud = 1 << 30;
  engine::GameObject* jugador = world.FindAny("Player");
  const Vec2 centroVuelta = jugador->Position().XY();

  // The level's own enemies, the extra ones on floor cells spread over the map, or the first
  // `enemigos` with the rest parked.
  std::vector<engine::GameObject*> lista;
  std::shared_ptr<const engine::WalkableGrid> grid;
  for (engine::GameObject* o : world.Objects()) {
    if (o->Get<caza::EnemyController>()) {
      lista.push_back(o);
      grid = o->Get<engine::PathAgent>()->grid;
    }
  }
  std::vector<caza::LugarDeEnemigo> extra;
  const size_t salto = nivel.suelo.size() / static_cast<size_t>(std::max(1, enemigos)) + 1;
  for (size_t i = 0; lista.size() + extra.size() < static_cast<size_t>(enemigos); ++i) {
    extra.push_back({.tipo = i % 3 == 1 ? caza::TipoEnemigo::Pesado : caza::TipoEnemigo::Guardia,
                     .posicion = nivel.suelo[(i * salto + 7) % nivel.suelo.size()],
                     .despierto = true});
  }
  for (engine::GameObject* o : caza::escenas::ColocarEnemigos(world, extra, {}, grid))
    lista.push_back(o);
  std::vector<engine::PathAgent*> agentesDeLaEscena;
  for (size_t i = 0; i < lista.size(); ++i) {
    auto* ec = lista[i]->Get<caza::EnemyController>();
    auto* a = lista[i]->Get<engine::PathAgent>();
    if (static_cast<int>(i) >= enemigos) {
      lista[i]->SetActive(false);
      continue;
    }
    ec->Salud = kInmortal;
    ec->SetEnabled(true);
    ec->PuedeCaminar = true;
    a->SetEnabled(agentes);
    agentesDeLaEscena.push_back(a);
  }

  Balas balas;
  double angulo = 0;
  // One frame of the fight; hits wake agents through the recovery, so the baseline switches them
  // off again every frame.
  const auto frame = [&] {
    balas.Rellenar(world, nivel.suelo);
    angulo += kVelocidadJugador / kRadioVuelta * kFrame;
    jugador->SetPosition(centroVuelta + Vec2{static_cast<float>(std::cos(angulo)),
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
  state.SetLabel(nivel.nombre);
  state.counters["us_per_frame"] = total.count() / frames;
  state.counters["planning_us_per_frame"] = nav.Stats().seconds * 1e6 / frames;
  state.counters["planning_share"] = nav.Stats().seconds * 1e6 / total.count();
  state.counters["searches_per_frame"] = static_cast<double>(nav.Stats().searches) / frames;
  state.counters["agents"] = static_cast<double>(agentesDeLaEscena.size());
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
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
