#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

/// Draws a polyline through its points (world units, or local to its object when
/// `useWorldSpace` is false); `loop` closes it.
class LineRenderer : public Component {
 public:
  Color color;
  float width = 0.05f;  ///< World units.
  bool useWorldSpace = true;
  bool loop = false;
  int32_t sortingOrder = 0;

  /// Resizes the point list; new points are at the origin. Negative counts are taken as 0.
  void SetPositionCount(int count);
  int PositionCount() const { return static_cast<int>(points_.size()); }
  /// Sets point `index`; an index outside the list is logged and ignored.
  void SetPosition(int index, Vec3 point);
  /// Point `index`, or the origin (logged) outside the list.
  Vec3 GetPosition(int index) const;
  const std::vector<Vec3>& Points() const { return points_; }
  /// The points in world units, ready to draw.
  std::vector<Vec3> WorldPoints() const;

 private:
  std::vector<Vec3> points_;
};

}  // namespace engine
