// Cost of one engine frame for a scene of a typical level's size: every object carries two
// components doing a little per-frame work, and some components keep a routine waiting.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/core/World.h"

namespace {

using namespace engine;

constexpr int kObjects = 1000;
constexpr int kRoutines = 200;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kRoutinePeriod = 0.5;  // seconds between a routine's steps
constexpr int kWarmFrames = 3;          // first frames done before timing

class Mover : public Component {
 public:
  float speed = 1.5f;

 protected:
  void OnFrame() override {
    const Vec3 p = Object().LocalPosition();
    Object().SetLocalPosition({p.x + speed * GetWorld().DeltaTime(), p.y, p.z});
  }
};

class Ticker : public Component {
 public:
  int frames = 0, ticks = 0;
  Routine Tick() {
    for (;;) {
      co_await Wait(kRoutinePeriod);
      ++ticks;
    }
  }

 protected:
  void OnFrame() override { ++frames; }
  void OnPhysicsStep() override { ++frames; }
};

void BM_Frame(benchmark::State& state) {
  World world;
  std::vector<Ticker*> tickers;
  for (int i = 0; i < kObjects; ++i) {
    GameObject& o = world.CreateObject("objeto");
    o.Add<Mover>();
    tickers.push_back(o.Add<Ticker>());
  }
  for (int i = 0; i < kWarmFrames; ++i)
    world.Frame(kFrame);
  // Start the routines a frame apart in groups, so their wake-ups spread over the period and
  // every frame resumes a few of them.
  const int framesPerPeriod = static_cast<int>(kRoutinePeriod / kFrame);
  const int perFrame = (kRoutines + framesPerPeriod - 1) / framesPerPeriod;
  for (int i = 0; i < kRoutines; ++i) {
    tickers[static_cast<size_t>(i)]->Tick();
    if ((i + 1) % perFrame == 0)
      world.Frame(kFrame);
  }

  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    world.Frame(kFrame);
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;

  const double objectFrames = static_cast<double>(state.iterations()) * kObjects;
  state.counters["ns_per_object_frame"] = elapsed.count() / objectFrames;
  state.counters["objects"] = kObjects;
  state.counters["routines"] = kRoutines;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
