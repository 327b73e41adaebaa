#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Registry.h"
#include "platform/render/LineRenderer.h"

namespace caza {

/// A visual aid: colours each marker green while it lies within `distance` of the centre and red
/// otherwise, and draws the range as a circle in the horizontal X-Z plane (a segment seen from
/// the side).
class GetObjectsInsideARange : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<GetObjectsInsideARange>& c);

  // Scene data.
  float distance = 5;  ///< World units.
  engine::ObjectHandle targetObject;
  std::vector<engine::ObjectHandle> allSpheres;  ///< Markers, each with a Mesh.
  engine::Handle<engine::LineRenderer> lineRenderer;

  /// Colours the markers by their three-dimensional distance to the centre.
  void FindObjectsInside();
  /// Lays the circle's points on the line component.
  void DrawCircle();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  int32_t circleSubdivisions = 30;
};

}  // namespace caza
