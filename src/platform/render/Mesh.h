#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace engine {

enum class MeshShape { Quad, Circle };

/// A flat shape filled with its material colour, `size` world units across at scale 1, centred
/// on its object.
class Mesh : public Component {
 public:
  MeshShape shape = MeshShape::Circle;
  float size = 1;
  Color color;  ///< The material colour.
  int32_t sortingOrder = 0;
};

}  // namespace engine
