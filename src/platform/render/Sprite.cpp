/*
 * Gathers the shown sprites that name an image into a flat draw list, sorted back to front.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

std::vector<SpriteDraw> CollectSprites(const World& world) {
  std::vector<SpriteDraw> out;
  for (GameObject* o : world.Objects()) {
    if (!o->ActiveInScene())
      continue;
    for (const auto& c : o->Components()) {
      auto* s = dynamic_cast<const Sprite*>(c.get());
      if (!s || !s->Shown() || s->image.empty())
        continue;
      out.push_back({s, s->image, o->Position(), o->Rotation(), o->Scale(), s->color, s->flipX,
                     s->flipY, s->sortingOrder, s->flash});
    }
  }
  // The sort must be stable: sprites of equal order keep the sequence in which the loop met them,
  // so overlapping ones do not swap.
  std::stable_sort(out.begin(), out.end(), [](const SpriteDraw& a, const SpriteDraw& b) {
    return a.sortingOrder < b.sortingOrder;
  });
  return out;
}

}  // namespace engine
