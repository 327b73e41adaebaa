// Ten minutes of game time of the bot playing the busiest level (the one with the most objects
// once built) headless: frames per second and the 99th-percentile and slowest frame times.
// Whenever the bot's play leaves the level (a death's new level, a mini-game, the menu), the
// level is loaded again, and only its frames count.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "autoplay/Autopiloto.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/storage/Storage.h"
#include "progress/Escenas.h"
#include "scenes/InstallGame.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kSecondsInLevel = 600;
constexpr uint64_t kSeed = 1;
constexpr double kPercentile = 0.99;

std::string BusiestLevel() {
  std::string best;
  size_t most = 0;
  for (std::string_view nivel : caza::kNiveles) {
    engine::World world;
    world.LoadSceneNow(std::string(nivel));
    if (world.Objects().size() > most) {
      most = world.Objects().size();
      best = nivel;
    }
  }
  return best;
}

void BM_AutoplayBusiestLevel(benchmark::State& state) {
  caza::InstallGame();
  const auto dir = std::filesystem::temp_directory_path() /
                   ("caza-autoplay-bench-" + std::to_string(::getpid()));
  engine::Storage::SetDataDir(dir.string());
  const std::string nivel = BusiestLevel();
  std::vector<double> times;
  for (auto _ : state) {
    engine::World world;
    engine::Random::Seed(kSeed);
    caza::autoplay::Autopiloto::Encender(world, kSeed).anunciarEscenas = false;
    world.LoadSceneNow(nivel);
    times.clear();
    times.reserve(static_cast<size_t>(kSecondsInLevel / kFrame) + 1);
    while (static_cast<double>(times.size()) * kFrame < kSecondsInLevel) {
      if (world.SceneName() != nivel && !world.Held())
        world.LoadSceneNow(nivel);
      const bool counts = world.SceneName() == nivel;
      const auto t0 = std::chrono::steady_clock::now();
      world.Frame(kFrame);
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      if (counts)
        times.push_back(s);
    }
  }
  double total = 0;
  for (double t : times)
    total += t;
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  state.counters["fps"] = static_cast<double>(times.size()) / total;
  state.counters["p99_ms"] = sorted[static_cast<size_t>(kPercentile * (sorted.size() - 1))] * 1e3;
  state.counters["max_ms"] = sorted.back() * 1e3;
  state.SetLabel(nivel);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AutoplayBusiestLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
