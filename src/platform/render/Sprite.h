#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

/// A picture drawn at its object's world transform.
///
/// `image` names a piece of art: "enemy" (its first frame) or "enemy/walk0" (one named frame);
/// the front end resolves it. An empty image draws nothing.
class Sprite : public Component {
 public:
  std::string image;
  Color color;  ///< Multiplies the art's colours.
  bool flipX = false;
  bool flipY = false;
  int32_t sortingOrder = 0;  ///< Higher orders are drawn on top.
  bool visible = true;
  /// How far the art is drawn toward a plain white silhouette, 0 (not at all) to 1 (all white):
  /// the flash of a hit.
  float flash = 0;

  /// Drawn this frame: visible, enabled and on an object active in the scene.
  bool Shown() const { return visible && IsActiveAndEnabled(); }
};

/// What the front end needs to draw one sprite.
struct SpriteDraw {
  const Sprite* sprite = nullptr;
  std::string_view image;  ///< Valid until the sprite changes.
  Vec3 position;           ///< World position of the object.
  float rotation = 0;      ///< World rotation about z, degrees.
  Vec3 scale{1, 1, 1};     ///< World scale; negative axes mirror like the flip flags.
  Color color;
  bool flipX = false, flipY = false;
  int32_t sortingOrder = 0;
  float flash = 0;
};

/// The shown sprites of `world` in drawing order: by sorting order, then scene order.
std::vector<SpriteDraw> CollectSprites(const World& world);

}  // namespace engine
