// One headless frame of the biggest level (the most cells) with its six barrels and 100
// projectiles in flight: as the game builds it from its map (the floor and walls one tile layer,
// the walls' colliders a few merged boxes), and beside it the same map built the way the levels
// were built before, one object with a sprite per tile and one collider per wall tile.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "enemies/props/PropsNivel.h"
#include "niveles/Mapa.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Storage.h"
#include "player/PlayerPrefab.h"
#include "scenes/InstallGame.h"
#include "weapons/EnemyBulletScript.h"
#include "weapons/ProjectileTemplates.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr const char* kNivel = "Nivel3";  // 52 x 40 cells, the most of the three
constexpr int kProyectiles = 100;
constexpr const char* kBarril = "Barril";  // the barrels the level's spawner places
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmFrames = 30;  // past the level's first frames and the opening fade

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
    world_.LoadSceneNow(kNivel);
    mapa_ = caza::CargarMapa(kNivel);
    if (porBaldosas)
      SueloPorBaldosas(world_, mapa_);
    for (int y = 0; y < mapa_.alto; ++y) {
      for (int x = 0; x < mapa_.ancho; ++x) {
        if (mapa_.Transitable(x, y))
          celdas_.push_back(mapa_.Celda(x, y).Centro());
      }
    }
    for (int i = 0; i < kWarmFrames; ++i)
      world_.Frame(kFrame);
    // The level's spawner has placed its barrels by now.
    for (GameObject* o : world_.Objects()) {
      if (o->name == kBarril)
        barriles_.push_back({o, o->Position().XY()});
    }
  }
  ~Escena() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  World& world() { return world_; }

  size_t Barriles() const { return barriles_.size(); }

  /// Whether fewer than kProyectiles fly (those that hit a wall go) or a barrel has gone.
  bool Faltan() {
    std::erase_if(vivos_, [](const engine::ObjectHandle& h) { return !h; });
    bool barriles = true;
    for (const Barril& b : barriles_)
      barriles = barriles && b.objeto;
    return vivos_.size() < kProyectiles || !barriles;
  }
  /// Bullets from random floor cells in random directions until kProyectiles fly.
  void Reponer() {
    // A barrel shot to pieces stands again on its spot, so the level keeps its six.
    for (Barril& b : barriles_) {
      if (!b.objeto)
        b.objeto = world_.Instantiate(caza::escenas::PlantillaBarril(), {b.sitio.x, b.sitio.y, 0});
    }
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
  struct Barril {
    engine::ObjectHandle objeto;
    Vec2 sitio;
  };
  std::vector<Barril> barriles_;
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
  state.counters["barrels"] = static_cast<double>(escena.Barriles());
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
