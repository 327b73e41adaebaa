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
  /// A float between `lo` and `hi`, both included.
  static float Range(float lo, float hi);
  static uint64_t CurrentSeed();
};

}  // namespace engine
