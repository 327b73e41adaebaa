// The game's random source: whole numbers exclude the upper bound, floats include both ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace engine {
namespace {

struct IntCase {
  int lo, hi;
  std::set<int> values;  // every value the draws must produce, and nothing else
};

TEST(RandomTest, WholeNumbersComeFromLowerIncludedToUpperExcluded) {
  Random::Seed(7);
  const std::vector<IntCase> cases = {
      {0, 3, {0, 1, 2}}, {1, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {-2, 0, {-2, -1}}, {5, 6, {5}},
      {5, 5, {5}},       {5, 2, {5}},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.lo << ", " << c.hi << ")");
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
      seen.insert(Random::Range(c.lo, c.hi));
    EXPECT_EQ(seen, c.values);
  }
  const int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomTest, FloatsStayWithinBothBoundsAndReachEachEnd) {
  Random::Seed(11);
  struct Case {
    float lo, hi;
  };
  const std::vector<Case> cases = {{0, 1}, {0.1f, 0.7f}, {-3, 5}, {5, -3}, {2, 2}, {-3e38f, 3e38f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lo << " to " << c.hi);
    const float low = std::min(c.lo, c.hi), high = std::max(c.lo, c.hi);
    for (int i = 0; i < 20000; ++i) {
      const float f = Random::Range(c.lo, c.hi);
      ASSERT_GE(f, low);
      ASSERT_LE(f, high);
    }
    // The grid's first and last points are the bounds themselves, exactly.
    EXPECT_EQ(Random::FromGrid(c.lo, c.hi, 0), c.lo);
    EXPECT_EQ(Random::FromGrid(c.lo, c.hi, Random::kFloatSteps), c.hi);
  }
}

TEST(RandomTest, SameSeedSameDraws) {
  Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 10; ++i)
    first.push_back(Random::Range(0, 1000));
  Random::Seed(42);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(Random::Range(0, 1000), first[i]);
  EXPECT_EQ(Random::CurrentSeed(), 42u);
}

}  // namespace
}  // namespace engine
