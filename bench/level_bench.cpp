// One headless frame of the biggest level (the most cells) with six barrels and 100 projectiles
// in flight: as the game builds it from its map (the floor and walls one tile layer, the walls'
// colliders a few merged boxes), and beside it the same map built the way the levels were built
// before, one object with a sprite per tile and one collider per wall tile.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Storage.h"
#include "scenes/InstallGame.h"
#include "scenes/Mapa.h"
#include "scenes/PlayerPrefab.h"
#include "weapons/EnemyBulletScript.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr const char* kNivel = "Nivel3";  // 52 x 40 cells, the most of the three
constexpr int kProyectiles = 100;
constexpr int kBarriles = 6;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmFrames = 30;  // past the level's first frames and the opening fade

// Takes the hits a barrel takes, so they cost a call rather than a warning line.
class BarrilQuieto : public engine::Component {
 public:
  int golpes = 0;
  void DanoEnemy(float) { ++golpes; }
};

// A barrel as the level props have it: its sprite and two colliders, and the effect, explosion
// and two drops as children, all but the effect inactive.
void Barril(World& world, Vec2 p) {
  GameObject& o = world.CreateObject("Barril");
  o.tag = "Enemy";
  o.layer = engine::PhysicsLayers::Index("Enemy");
  o.SetPosition(p);
  o.Add<engine::Sprite>()->image = "barrel";
  o.Add<engine::BoxCollider2D>()->SetSize({0.7f, 0.9f});
  o.Add<engine::CapsuleCollider2D>()->SetSize({0.7f, 1.0f});
  o.Add<BarrilQuieto>();
  for (const char* hijo : {"Efecto", "Explosion", "Botiquin", "Balas"}) {
    GameObject& h = world.CreateObject(hijo, &o);
    h.Add<engine::Sprite>()->image = "barrel";
    auto* c = h.Add<engine::BoxCollider2D>();
    c->SetTrigger(true);
    h.SetActive(std::string(hijo) == "Efecto");
  }
}

// The ground as one object per tile: the old builder's way.
void SueloPorBaldosas(World& world, const caza::Mapa& m) {
  for (const char* nombre : {"Suelo", "Decoracion", "Muros"})
    world.FindAny(nombre)->SetActive(false);
  GameObject& padre = world.CreateObject("SueloViejo");
  const int ground = engine::PhysicsLayers::Index("Ground");
  for (int y = 0; y < m.alto; ++y) {
    for (int x = 0; x < m.ancho; ++x) {
      GameObject& o = world.CreateObject("baldosa", &padre);
      o.SetPosition(m.Celda(x, y).Centro());
      auto* s = o.Add<engine::Sprite>();
      s->image = m.EsMuro(x, y) ? m.imagenMuro : m.imagenSuelo;
      if (m.EsMuro(x, y)) {
        o.tag = "Ground";
        o.layer = ground;
        o.Add<engine::BoxCollider2D>();
      }
      const int16_t d = m.decoracion[static_cast<size_t>(y * m.ancho + x)];
      if (d >= 0) {
        GameObject& deco = world.CreateObject("deco", &padre);
        deco.SetPosition(m.Celda(x, y).Centro());
        deco.Add<engine::Sprite>()->image = m.imagenesDecoracion[static_cast<size_t>(d)];
      }
    }
  }
}

class Escena {
 public:
  explicit Escena(bool porBaldosas) {
    dir_ =
        std::filesystem::temp_directory_path() / ("caza-level-bench-" + std::to_string(::getpid()));
    engine::Storage::SetDataDir(dir_.string());
    caza::InstallGame();
    static const bool registrado = engine::RegisterClass<BarrilQuieto>(
        "BarrilQuieto", [](engine::ClassBuilder<BarrilQuieto>& c) {
          c.Message("DanoEnemy", &BarrilQuieto::DanoEnemy);
        });
    (void)registrado;
    world_.LoadSceneNow(kNivel);
    mapa_ = caza::CargarMapa(kNivel);
    if (porBaldosas)
      SueloPorBaldosas(world_, mapa_);
    for (int i = 0; i < kBarriles && i < static_cast<int>(mapa_.barriles.size()); ++i)
      Barril(world_, mapa_.barriles[static_cast<size_t>(i)]);
    for (int y = 0; y < mapa_.alto; ++y) {
      for (int x = 0; x < mapa_.ancho; ++x) {
        if (mapa_.Transitable(x, y))
          celdas_.push_back(mapa_.Celda(x, y).Centro());
      }
    }
    for (int i = 0; i < kWarmFrames; ++i)
      world_.Frame(kFrame);
  }
  ~Escena() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  World& world() { return world_; }

  /// Whether fewer than kProyectiles are flying (those that hit a wall go).
  bool Faltan() {
    std::erase_if(vivos_, [](const engine::ObjectHandle& h) { return !h; });
    return vivos_.size() < kProyectiles;
  }
  /// Bullets from random floor cells in random directions until kProyectiles fly.
  void Reponer() {
    const engine::TemplateRef bala = caza::escenas::PlantillasDeProyectiles()[0];
    std::uniform_int_distribution<size_t> celda(0, celdas_.size() - 1);
    std::uniform_real_distribution<float> angulo(0, 6.2831853f);
    while (vivos_.size() < kProyectiles) {
      const Vec2 p = celdas_[celda(rng_)];
      GameObject* o = world_.Instantiate(bala, {p.x, p.y, 0});
      auto* script = o->Get<caza::EnemyBulletScript>();
      const float a = angulo(rng_);
      script->SinObtetivo = true;
      script->direction = {std::cos(a), std::sin(a)};
      vivos_.emplace_back(o);
    }
  }

 private:
  std::filesystem::path dir_;
  World world_;
  caza::Mapa mapa_;
  std::vector<Vec2> celdas_;
  std::vector<engine::ObjectHandle> vivos_;
  std::mt19937 rng_{11};
};

void Cuadro(benchmark::State& state, bool porBaldosas) {
  Escena escena(porBaldosas);
  escena.Reponer();
  escena.world().Frame(kFrame);
  for (auto _ : state) {
    if (escena.Faltan()) {
      state.PauseTiming();
      escena.Reponer();
      state.ResumeTiming();
    }
    escena.world().Frame(kFrame);
  }
  state.counters["objects"] = static_cast<double>(escena.world().Objects().size());
}

void BM_LevelFrame(benchmark::State& state) {
  Cuadro(state, false);
}
void BM_LevelFrameOneObjectPerTile(benchmark::State& state) {
  Cuadro(state, true);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameOneObjectPerTile)->Unit(benchmark::kMicrosecond);

}  // namespace
