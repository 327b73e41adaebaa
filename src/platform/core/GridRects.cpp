/*
 * Turns a grid of flags into rectangles in one greedy pass, with a scratch grid marking the cells
 * already covered so that none lands in two rectangles.
 */
#include "platform/core/GridRects.h"

#include <cstddef>

namespace engine {

std::vector<GridRect> MergeCells(int width, int height, const std::vector<uint8_t>& filled) {
  std::vector<GridRect> out;
  if (width <= 0 || height <= 0 ||
      filled.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    return out;
  std::vector<uint8_t> taken(filled.size(), 0);
  auto free = [&](int x, int y) {
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    return filled[i] != 0 && taken[i] == 0;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!free(x, y))
        continue;
      int w = 1;
      while (x + w < width && free(x + w, y))
        ++w;
      // Grows down only while the whole run below is free: rows 1 1 0 and 1 1 1 give {0,0,2,2},
      // then {2,1,1,1}.
      int h = 1;
      for (bool whole = true; whole && y + h < height;) {
        for (int i = 0; i < w && whole; ++i)
          whole = free(x + i, y + h);
        if (whole)
          ++h;
      }
      for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i)
          taken[static_cast<size_t>(y + j) * static_cast<size_t>(width) +
                static_cast<size_t>(x + i)] = 1;
      }
      out.push_back({x, y, w, h});
      // The loop's own ++x then lands just past the rectangle.
      x += w - 1;
    }
  }
  return out;
}

}  // namespace engine
