/*
 * Stores a polyline's points and converts them to world units for drawing. Both indexed accessors
 * check against the current count, so the list must be sized before points are set. Local points
 * are converted anew on each call, so the result follows the object's current transform.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  points_.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vec3 point) {
  if (index < 0 || index >= PositionCount()) {
    LogWarn("LineRenderer on ", Object().name, ": point ", index, " outside ", PositionCount(),
            " points");
    return;
  }
  points_[static_cast<size_t>(index)] = point;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) {
    LogWarn("LineRenderer on ", Object().name, ": point ", index, " outside ", PositionCount(),
            " points");
    return {};
  }
  return points_[static_cast<size_t>(index)];
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
  if (useWorldSpace)
    return points_;
  const Vec3 origin = Object().Position();
  const Vec3 scale = Object().Scale();
  const float rotation = Object().Rotation();
  std::vector<Vec3> out;
  out.reserve(points_.size());
  for (const Vec3& p : points_) {
    // Scaling comes before rotation, so the stretch follows the object's own axes; z is scaled and
    // shifted but not rotated.
    const Vec2 r = Rotate({p.x * scale.x, p.y * scale.y}, rotation);
    out.push_back({origin.x + r.x, origin.y + r.y, origin.z + p.z * scale.z});
  }
  return out;
}

}  // namespace engine
