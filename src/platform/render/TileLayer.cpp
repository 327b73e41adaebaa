/*
 * Keeps a grid of tile kinds in one row-by-row array and maps cells to world rectangles. Resize
 * changes the dimensions and the array together, which keeps the index valid for any cell that
 * passes the range checks in Set and At.
 */
#include "platform/render/TileLayer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void TileLayer::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Refills every cell, so tiles set before a resize are lost.
  cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), kEmpty);
}

void TileLayer::Set(int x, int y, int16_t kind) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    if (!warned_)
      LogWarn("tile layer on ", Object().name, ": cell (", x, ", ", y, ") outside its ", width_,
              " x ", height_, " grid, ignored");
    warned_ = true;
    return;
  }
  // In a grid 5 cells wide, cell (2, 3) is element 3 * 5 + 2 = 17.
  cells_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = kind;
}

int16_t TileLayer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return kEmpty;
  return cells_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

int TileLayer::Filled() const {
  return static_cast<int>(
      std::count_if(cells_.begin(), cells_.end(), [](int16_t k) { return k != kEmpty; }));
}

Vec2 TileLayer::CellMin(int x, int y) const {
  const Vec2 corner = Object().Position().XY();
  // Rows run downward while world y runs up, so the lower edge uses y + 1: with the corner at 10
  // and cells of 1, row 0 spans 9 to 10.
  return {corner.x + static_cast<float>(x) * cellSize,
          corner.y - static_cast<float>(y + 1) * cellSize};
}

Vec2 TileLayer::CellMax(int x, int y) const {
  const Vec2 corner = Object().Position().XY();
  return {corner.x + static_cast<float>(x + 1) * cellSize,
          corner.y - static_cast<float>(y) * cellSize};
}

}  // namespace engine
