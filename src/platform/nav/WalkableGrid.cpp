/*
 * Holds a rectangular map of walkable flags, turns world points into cells and back, and tests
 * whether a straight move stays on walkable cells. The constructor either takes over a consistent
 * set of dimensions and flags or leaves the grid empty, and the point and line queries then answer
 * with no cell or not clear. Each accepted edit raises the version, which path agents compare to
 * know that their plan is out of date.
 */
#include "platform/nav/WalkableGrid.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Log.h"

namespace engine {

WalkableGrid::WalkableGrid(int width, int height, float cellSize, Vec2 origin,
                           std::vector<bool> walkable) {
  const bool tamanoBueno = width > 0 && height > 0 && cellSize > 0 && std::isfinite(cellSize);
  // The sizes are widened before multiplying, so a large width times height does not overflow int.
  if (!tamanoBueno || walkable.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    Log::Write(LogLevel::Warn,
               "WalkableGrid: " + std::to_string(width) + "x" + std::to_string(height) +
                   " cells of " + std::to_string(cellSize) + " with " +
                   std::to_string(walkable.size()) + " flags; the grid is left empty");
    return;
  }
  width_ = width;
  height_ = height;
  cellSize_ = cellSize;
  origin_ = origin;
  cells_.assign(walkable.begin(), walkable.end());
}

void WalkableGrid::SetWalkable(GridCell c, bool walkable) {
  if (!Inside(c))
    return;
  cells_[Index(c)] = walkable ? 1 : 0;
  // Raised even when the flag keeps its value; a cell outside the grid leaves it alone.
  ++version_;
}

std::optional<GridCell> WalkableGrid::CellAt(Vec2 world) const {
  if (Empty())
    return std::nullopt;
  const float fx = (world.x - origin_.x) / cellSize_;
  const float fy = (world.y - origin_.y) / cellSize_;
  // Tested before the casts, which truncate toward zero: -0.3 would otherwise land in cell 0. The
  // far edges are outside.
  if (!(fx >= 0 && fy >= 0 && fx < static_cast<float>(width_) && fy < static_cast<float>(height_)))
    return std::nullopt;  // also NaN
  return GridCell{static_cast<int>(fx), static_cast<int>(fy)};
}

std::optional<GridCell> WalkableGrid::NearestWalkable(Vec2 world, int maxCells) const {
  if (Empty() || !std::isfinite(world.x) || !std::isfinite(world.y))
    return std::nullopt;
  // Floor rather than a cast, since the point may lie off the grid: -0.3 becomes cell -1, not 0.
  const float fx = std::floor((world.x - origin_.x) / cellSize_);
  const float fy = std::floor((world.y - origin_.y) / cellSize_);
  // Far-off points cannot be near a cell; this also keeps the casts below in range.
  const float lejos = static_cast<float>(width_ + height_ + maxCells);
  if (std::fabs(fx) > lejos || std::fabs(fy) > lejos)
    return std::nullopt;
  const GridCell centro{static_cast<int>(fx), static_cast<int>(fy)};
  std::optional<GridCell> mejor;
  float mejorDistancia = std::numeric_limits<float>::max();
  // Ring by ring outward; the first ring with a walkable cell holds the nearest one.
  for (int r = 0; r <= maxCells && !mejor; ++r) {
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        // Only the ring's border is examined, as inner cells were tried in earlier rounds: with r
        // = 2, 16 of the 25 cells.
        if (std::abs(dx) != r && std::abs(dy) != r)
          continue;
        const GridCell c{centro.x + dx, centro.y + dy};
        if (!Walkable(c))
          continue;
        const Vec2 d = Center(c) - world;
        const float distancia = d.LengthSquared();
        // Strict, so of two equally near cells the first visited wins: lower y, then lower x.
        if (distancia < mejorDistancia) {
          mejorDistancia = distancia;
          mejor = c;
        }
      }
    }
  }
  return mejor;
}

Vec2 WalkableGrid::Center(GridCell c) const {
  return {origin_.x + (static_cast<float>(c.x) + 0.5f) * cellSize_,
          origin_.y + (static_cast<float>(c.y) + 0.5f) * cellSize_};
}

bool WalkableGrid::Clear(Vec2 a, Vec2 b, float radius) const {
  if (!ClearLine(a, b))
    return false;
  if (radius <= 0)
    return true;
  const Vec2 d = b - a;
  const float largo = d.Length();
  // A point-sized move: the disc's extent is checked across, both ways.
  const Vec2 lado = largo > 0 ? Vec2{-d.y / largo, d.x / largo} * radius : Vec2{radius, 0};
  // Two lines parallel to the middle one, offset by the radius. For a move of (3, 4) and radius
  // 0.35 the offset is (-0.28, 0.21). A side line that leaves the grid also makes the move not
  // clear.
  return ClearLine(a + lado, b + lado) && ClearLine(a - lado, b - lado);
}

// Plan: walk the cells the segment crosses, in order (a grid traversal in cell units), and
// refuse at the first cell that is not walkable. Where the segment passes exactly through a
// corner, both cells beside the corner must be walkable, so a line never slips between two
// diagonal walls.
bool WalkableGrid::ClearLine(Vec2 a, Vec2 b) const {
  if (Empty())
    return false;
  const float ax = (a.x - origin_.x) / cellSize_, ay = (a.y - origin_.y) / cellSize_;
  const float bx = (b.x - origin_.x) / cellSize_, by = (b.y - origin_.y) / cellSize_;
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
    return false;
  const auto dentro = [this](float x, float y) {
    return x >= 0 && y >= 0 && x < static_cast<float>(width_) && y < static_cast<float>(height_);
  };
  // With both ends inside the rectangle, everything between them is inside too.
  if (!dentro(ax, ay) || !dentro(bx, by))
    return false;
  GridCell c{static_cast<int>(ax), static_cast<int>(ay)};
  const GridCell fin{static_cast<int>(bx), static_cast<int>(by)};
  if (!Walkable(c))
    return false;
  const float dx = bx - ax, dy = by - ay;
  const int pasoX = dx > 0 ? 1 : -1, pasoY = dy > 0 ? 1 : -1;
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Progress along the segment runs from 0 to 1. tDelta is the share needed to cross one cell,
  // tMax the share at which the next border is met. An axis without movement gets infinity, so it
  // is never stepped.
  const float tDeltaX = dx != 0 ? std::fabs(1.0f / dx) : kInf;
  const float tDeltaY = dy != 0 ? std::fabs(1.0f / dy) : kInf;
  float tMaxX = dx > 0   ? (static_cast<float>(c.x + 1) - ax) * tDeltaX
                : dx < 0 ? (ax - static_cast<float>(c.x)) * tDeltaX
                         : kInf;
  float tMaxY = dy > 0   ? (static_cast<float>(c.y + 1) - ay) * tDeltaY
                : dy < 0 ? (ay - static_cast<float>(c.y)) * tDeltaY
                         : kInf;
  constexpr float kEsquina = 1e-6f;
  // From (0.5, 0.5) to (2.5, 1.5) there are 3 steps: tMax starts at 0.25 and 0.5, so the walk goes
  // x, y, x.
  const int pasos = std::abs(fin.x - c.x) + std::abs(fin.y - c.y);
  for (int i = 0; i < pasos && !(c == fin); ++i) {
    if (std::fabs(tMaxX - tMaxY) < kEsquina) {
      if (!Walkable({c.x + pasoX, c.y}) || !Walkable({c.x, c.y + pasoY}))
        return false;
      c.x += pasoX;
      c.y += pasoY;
      tMaxX += tDeltaX;
      tMaxY += tDeltaY;
      // A diagonal step uses up two of the counted steps, one per axis.
      ++i;
    } else if (tMaxX < tMaxY) {
      c.x += pasoX;
      tMaxX += tDeltaX;
    } else {
      c.y += pasoY;
      tMaxY += tDeltaY;
    }
    if (!Walkable(c))
      return false;
  }
  return true;
}

}  // namespace engine
