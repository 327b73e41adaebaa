#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// A rectangle of whole cells of a grid: column `x` and row `y` of its first cell (rows counted
/// from the top), `w` columns wide and `h` rows tall.
struct GridRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const GridRect&, const GridRect&) = default;
};

/// Covers the non-zero cells of a `width` × `height` grid (row-major, `filled.size()` must be
/// width × height, else nothing is returned) with few disjoint rectangles that cover nothing
/// else. Greedy: rows top to bottom, each free cell starts a rectangle as wide as its run and as
/// tall as the run stays filled below it. Cost O(cells × width).
std::vector<GridRect> MergeCells(int width, int height, const std::vector<uint8_t>& filled);

}  // namespace engine
