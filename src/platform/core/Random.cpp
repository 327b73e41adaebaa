#include "platform/core/Random.h"

#include <algorithm>

namespace engine {
namespace {
struct RandomState {
  uint64_t seed = 0;
  std::mt19937_64 gen{0};
};
RandomState& State() {
  static RandomState state;
  return state;
}
}  // namespace

void Random::Seed(uint64_t seed) {
  State().seed = seed;
  State().gen.seed(seed);
}

uint64_t Random::CurrentSeed() {
  return State().seed;
}

int Random::Range(int lo, int hi) {
  if (hi <= lo)
    return lo;
  std::uniform_int_distribution<int> d(lo, hi - 1);
  return d(State().gen);
}

float Random::Range(float lo, float hi) {
  std::uniform_int_distribution<uint32_t> d(0, kFloatSteps);
  return FromGrid(lo, hi, d(State().gen));
}

float Random::FromGrid(float lo, float hi, uint32_t step) {
  // Weighted sum rather than lo + (hi - lo) * t: the ends come out exact and a range spanning
  // most of the float line cannot overflow.
  const double t = static_cast<double>(std::min(step, kFloatSteps)) / kFloatSteps;
  const double v = static_cast<double>(lo) * (1.0 - t) + static_cast<double>(hi) * t;
  return std::clamp(static_cast<float>(v), std::min(lo, hi), std::max(lo, hi));
}

}  // namespace engine
