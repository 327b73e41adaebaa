#pragma once
#include <string>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"

namespace caza {

/// Keeps a colour-overlay sprite on the same frame as the body sprite it covers: the overlay
/// art has the body's frames under its own name ("player/walk0" becomes "player_skin/walk0").
/// Its colour and flip stay the overlay's own.
class SkinSigueCuerpo : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<SkinSigueCuerpo>& c);

  engine::Handle<engine::Sprite> Cuerpo;  ///< The body sprite (scene data).
  std::string Arte;                       ///< The overlay's art name (scene data).

 protected:
  void OnFrame() override;
};

}  // namespace caza
