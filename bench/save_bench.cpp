// Cost of saving the main file: one save is a whole-file write through a temporary file
// (create, write, flush to disk, rename over the old file, flush the directory). A coin burst
// saves once per coin, so the question is whether ten saves fit inside one frame at 120 frames
// per second. A save of values the file already holds writes nothing.
//
// Both benchmarks time every save (or burst) on its own and report the median and the 99th
// percentile as counters, in microseconds, beside the frame budget. They write into a fresh
// directory under the system's temporary directory, on the same disk as a player's data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/storage/Storage.h"
#include "progress/CargarYGuardar.h"
#include "progress/GameManager.h"
#include "progress/SaveFormat.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSaves = 1000;
constexpr int kBursts = 200;
constexpr int kCoinsPerBurst = 10;
constexpr double kFrameBudgetMicros = 1e6 / 120.0;  // one frame at 120 frames per second

std::filesystem::path FreshDir(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("caza-save-bench-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  engine::Storage::SetDataDir(dir.string());
  return dir;
}

double Percentile(std::vector<double> samples, double p) {
  std::sort(samples.begin(), samples.end());
  const size_t i = static_cast<size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[i];
}

void Report(benchmark::State& state, const std::vector<double>& micros) {
  const double median = Percentile(micros, 0.5);
  const double p99 = Percentile(micros, 0.99);
  state.counters["median_us"] = median;
  state.counters["p99_us"] = p99;
  state.counters["frame_120fps_us"] = kFrameBudgetMicros;
  state.counters["p99_share_of_frame"] = p99 / kFrameBudgetMicros;
}

double MicrosSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// One save of the main file, the file work alone (the bytes are encoded outside the timing):
// with a coin more each time, or with the values already in the file, as when nothing changed
// since the last save.
void BM_SaveMainFile(benchmark::State& state, bool changes) {
  const auto dir = FreshDir(changes ? "file" : "same");
  const std::string path = engine::Storage::PathOf("/datos.dat");
  caza::MainSaveData data{250, false, 37};
  std::vector<double> micros;
  micros.reserve(kSaves);
  for (auto _ : state) {
    data.Monedas += changes ? 1 : 0;
    const std::vector<std::uint8_t> bytes = caza::EncodeSave(data);
    const Clock::time_point start = Clock::now();
    const engine::FileResult written = engine::Storage::WriteFile(path, bytes);
    micros.push_back(MicrosSince(start));
    if (!written)
      state.SkipWithError(written.error.c_str());
  }
  Report(state, micros);
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_SaveMainFile, changed, true)
    ->Iterations(kSaves)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveMainFile, unchanged, false)
    ->Iterations(kSaves)
    ->Unit(benchmark::kMicrosecond);

// Ten coins picked up in one frame: ten SumarMonedas calls, each building the record, encoding
// it and saving it, through the game manager and its save component.
void BM_CoinBurst(benchmark::State& state) {
  const auto dir = FreshDir("burst");
  caza::CargarYGuardar::primeraVez = true;
  std::vector<double> micros;
  micros.reserve(kBursts);
  {
    engine::World world;
    caza::GameManager* gm = nullptr;
    world.Build([&] {
      engine::GameObject& o = world.CreateObject("GameManager");
      gm = o.Add<caza::GameManager>();
      o.Add<caza::CargarYGuardar>();
    });
    world.Frame(1.0 / 60);
    for (auto _ : state) {
      const Clock::time_point start = Clock::now();
      for (int i = 0; i < kCoinsPerBurst; ++i)
        gm->SumarMonedas(1);
      micros.push_back(MicrosSince(start));
    }
  }
  Report(state, micros);
  state.counters["burst_fits_frame_p99"] = Percentile(micros, 0.99) <= kFrameBudgetMicros;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CoinBurst)->Iterations(kBursts)->Unit(benchmark::kMicrosecond);

}  // namespace
