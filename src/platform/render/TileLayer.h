#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

/// A grid of square tiles drawn as one layer: the front end draws the cells in view in one pass,
/// each from the art named in `tiles`. Its object's world position is the grid's top-left corner;
/// the object's rotation and scale are not applied. Rows are counted from the top.
class TileLayer : public Component {
 public:
  static constexpr int16_t kEmpty = -1;

  std::vector<std::string> tiles;  ///< Art of each tile kind, as a Sprite's `image` names it.
  float cellSize = 1;              ///< World units per cell side.
  int32_t sortingOrder = 0;        ///< Among sprites, lines and meshes; higher on top.
  Color color;                     ///< Multiplies the art's colours.

  /// Makes the grid `width` × `height` cells, all empty; negative sizes are taken as 0.
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Sets cell (`x`, `y`) to tile kind `kind` (an index into `tiles`, or kEmpty); a cell outside
  /// the grid is logged once per layer and ignored.
  void Set(int x, int y, int16_t kind);
  /// The kind of cell (`x`, `y`); kEmpty outside the grid.
  int16_t At(int x, int y) const;
  /// How many cells hold a tile.
  int Filled() const;
  /// World-space lower-left and upper-right corners of cell (`x`, `y`).
  Vec2 CellMin(int x, int y) const;
  Vec2 CellMax(int x, int y) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<int16_t> cells_;
  bool warned_ = false;
};

}  // namespace engine
