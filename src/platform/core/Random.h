#pragma once
#include <cstdint>
#include <random>

namespace engine {

/// The game's one seeded random source.
class Random {
 public:
  static void Seed(uint64_t seed);
  /// A whole number from `lo` included to `hi` excluded; returns lo when hi <= lo.
  static int Range(int lo, int hi);
  /// A float between `lo` and `hi`, both included (either may be the larger).
  static float Range(float lo, float hi);
  /// Floats are drawn on a grid of kFloatSteps + 1 points so both ends can come up.
  static constexpr uint32_t kFloatSteps = 1u << 24;
  /// Point `step` (0 to kFloatSteps) of the grid from `lo` to `hi`: exactly lo at 0, hi at the top.
  static float FromGrid(float lo, float hi, uint32_t step);
  static uint64_t CurrentSeed();
};

}  // namespace engine
