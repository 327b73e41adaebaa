#include "platform/ui/Canvas.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace engine {

float Canvas::ScaleFor(Vec2 screen) const {
  if (referenceSize.y <= 0 || screen.y <= 0)
    return 1.0f;
  return screen.y / referenceSize.y;
}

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
