#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace engine {

float Canvas::ScaleFor(Vec2 screen) const {
  if (referenceSize.y <= 0 || screen.y <= 0)
    return 1.0f;
  const float height =
      narrowestAspect > 0 ? std::min(screen.y, screen.x / narrowestAspect) : screen.y;
  return height > 0 ? height / referenceSize.y : 1.0f;
}

float Canvas::ArtScaleFor(Vec2 screen) const {
  if (artPixel <= 0 || referenceSize.y <= 0 || screen.y <= 0)
    return 0;
  // The small allowance keeps an exact multiple (1080 over 180) from rounding down.
  return std::max(1.0f, std::floor(ScaleFor(screen) * artPixel + 1e-4f));
}

// Rounding the art scale down can make the area taller than the reference: with height 1080 and
// artPixel 6, an 800-pixel screen gives floor(4.44) = 4, a scale of 4/6 and an area 1200 high.
UiRect Canvas::AreaFor(Vec2 screen) const {
  const float scale = ScaleFor(screen);
  return {0, 0, screen.x / scale, screen.y / scale};
}

void Canvas::OnCreate() {
  if (referenceSize.y <= 0)
    LogWarn("Canvas ", Object().name, ": reference height must be positive");
  GetWorld().GetService<Ui>().AddCanvas(*this);
}

}  // namespace engine
