#include "platform/Random.h"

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
// Floats are drawn on a grid of 2^24 + 1 points so both ends can come up.
constexpr uint32_t kFloatSteps = 1u << 24;
}  // namespace

void Random::Seed(uint64_t seed) {
  State().seed = seed;
  State().gen.seed(seed);
}

uint64_t Random::CurrentSeed() { return State().seed; }

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  std::uniform_int_distribution<int> d(lo, hi - 1);
  return d(State().gen);
}

float Random::Range(float lo, float hi) {
  std::uniform_int_distribution<uint32_t> d(0, kFloatSteps);
  const float t = static_cast<float>(d(State().gen)) / static_cast<float>(kFloatSteps);
  return lo + (hi - lo) * t;
}

}  // namespace engine
