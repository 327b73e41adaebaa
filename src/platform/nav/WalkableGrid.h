#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

/// A cell of a walkable grid: column `x` from the left, row `y` from the bottom.
struct GridCell {
  int x = 0, y = 0;
  friend bool operator==(GridCell a, GridCell b) = default;
};

/// Where agents may walk: a rectangle of square cells, each walkable or not. Cell (0, 0) has its
/// lower-left corner at `Origin`; everything outside the rectangle is not walkable.
class WalkableGrid {
 public:
  WalkableGrid() = default;
  /// `walkable` holds width × height flags row by row from the bottom row. A list of another
  /// length, a size that is not positive or a cell size that is not positive is logged and gives
  /// an empty grid (nothing walkable).
  WalkableGrid(int width, int height, float cellSize, Vec2 origin, std::vector<bool> walkable);

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// World units per cell side.
  float CellSize() const { return cellSize_; }
  Vec2 Origin() const { return origin_; }
  bool Empty() const { return cells_.empty(); }

  bool Inside(GridCell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_; }
  /// False outside the grid.
  bool Walkable(GridCell c) const { return Inside(c) && cells_[Index(c)] != 0; }
  /// Changes one cell (a door closing); bumps Version. Cells outside the grid are ignored.
  void SetWalkable(GridCell c, bool walkable);
  /// Bumped by every change, so cached plans know they are stale.
  uint64_t Version() const { return version_; }

  /// The cell containing the world point; none outside the grid.
  std::optional<GridCell> CellAt(Vec2 world) const;
  /// The walkable cell nearest to the world point within `maxCells` rings of its cell (the point
  /// need not lie on the grid); none when there is no such cell.
  std::optional<GridCell> NearestWalkable(Vec2 world, int maxCells) const;
  /// World position of the cell's centre.
  Vec2 Center(GridCell c) const;
  int Index(GridCell c) const { return c.y * width_ + c.x; }
  GridCell CellOf(int index) const { return {index % width_, index / width_}; }

  /// Whether a disc of `radius` world units slides from `a` to `b` over walkable cells only:
  /// the centre line and the two lines `radius` to either side all stay on walkable cells.
  bool Clear(Vec2 a, Vec2 b, float radius = 0) const;

 private:
  bool ClearLine(Vec2 a, Vec2 b) const;

  int width_ = 0, height_ = 0;
  float cellSize_ = 1;
  Vec2 origin_;
  std::vector<uint8_t> cells_;
  uint64_t version_ = 0;
};

}  // namespace engine
