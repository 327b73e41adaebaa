#include "platform/render/Sprite.h"

#include <algorithm>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

FieldValue FieldTraits<Color>::Read(Color c) {
  return FormatFloat(c.r) + " " + FormatFloat(c.g) + " " + FormatFloat(c.b) + " " +
         FormatFloat(c.a);
}

bool FieldTraits<Color>::Parse(std::string_view t, Color& out) {
  std::istringstream in{std::string(t)};
  std::string parts[4], extra;
  if (!(in >> parts[0] >> parts[1] >> parts[2] >> parts[3]) || (in >> extra))
    return false;
  float v[4];
  for (int i = 0; i < 4; ++i) {
    if (!FieldTraits<float>::Parse(parts[i], v[i]))
      return false;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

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
                     s->flipY, s->sortingOrder});
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const SpriteDraw& a, const SpriteDraw& b) {
    return a.sortingOrder < b.sortingOrder;
  });
  return out;
}

}  // namespace engine
