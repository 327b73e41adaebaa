#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/GridRects.h"

namespace {

using engine::GridRect;
using engine::MergeCells;

struct Grid {
  int w = 0, h = 0;
  std::vector<uint8_t> cells;
};

// Rows of '#' (filled) and '.' (empty), all as long as the first.
Grid FromRows(const std::vector<std::string>& rows) {
  Grid g{rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
  for (const std::string& r : rows) {
    for (char c : r)
      g.cells.push_back(c == '#');
  }
  return g;
}

// Every filled cell lies in exactly one rectangle and no rectangle holds an empty cell.
void ExpectExactCover(const Grid& g, const std::vector<GridRect>& rects) {
  std::vector<int> covered(g.cells.size(), 0);
  for (const GridRect& r : rects) {
    ASSERT_GT(r.w, 0);
    ASSERT_GT(r.h, 0);
    ASSERT_GE(r.x, 0);
    ASSERT_GE(r.y, 0);
    ASSERT_LE(r.x + r.w, g.w);
    ASSERT_LE(r.y + r.h, g.h);
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x)
        ++covered[static_cast<size_t>(y * g.w + x)];
    }
  }
  for (size_t i = 0; i < covered.size(); ++i)
    ASSERT_EQ(covered[i], g.cells[i] ? 1 : 0) << "cell " << i % g.w << "," << i / g.w;
}

struct Caso {
  const char* nombre;
  std::vector<std::string> filas;
  size_t rectangulos;
};

class MergeCellsTest : public ::testing::TestWithParam<Caso> {};

TEST_P(MergeCellsTest, CoversTheFilledCellsExactlyWithFewRectangles) {
  const Grid g = FromRows(GetParam().filas);
  const std::vector<GridRect> rects = MergeCells(g.w, g.h, g.cells);
  ExpectExactCover(g, rects);
  EXPECT_EQ(rects.size(), GetParam().rectangulos);
}

INSTANTIATE_TEST_SUITE_P(Formas, MergeCellsTest,
                         ::testing::Values(Caso{"vacia", {"...", "..."}, 0},
                                           Caso{"llena", {"####", "####", "####"}, 1},
                                           Caso{"anillo", {"#####", "#...#", "#...#", "#####"}, 4},
                                           Caso{"ele", {"#..", "#..", "###"}, 2},
                                           Caso{"ajedrez", {"#.#", ".#.", "#.#"}, 5},
                                           Caso{"columna", {"#", "#", "#", "#"}, 1}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(MergeCells, RandomGridsAreCoveredExactlyAndMismatchedSizesGiveNothing) {
  std::mt19937 rng(7);
  for (int n = 0; n < 50; ++n) {
    Grid g{1 + static_cast<int>(rng() % 30), 1 + static_cast<int>(rng() % 30), {}};
    for (int i = 0; i < g.w * g.h; ++i)
      g.cells.push_back(rng() % 3 == 0);
    ExpectExactCover(g, MergeCells(g.w, g.h, g.cells));
  }
  EXPECT_TRUE(MergeCells(3, 3, std::vector<uint8_t>(8, 1)).empty());
  EXPECT_TRUE(MergeCells(-1, 3, {}).empty());
}

}  // namespace
