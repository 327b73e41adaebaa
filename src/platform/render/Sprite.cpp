#include "platform/render/Sprite.h"

#include <algorithm>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scenario/Scenario.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiElement.h"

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
                     s->flipY, s->sortingOrder});
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const SpriteDraw& a, const SpriteDraw& b) {
    return a.sortingOrder < b.sortingOrder;
  });
  return out;
}

namespace {

const bool kRegistered = RegisterClass<Sprite>("Sprite", [](ClassBuilder<Sprite>& c) {
  c.Field("image", &Sprite::image)
      .Field("color", &Sprite::color)
      .Field("flipX", &Sprite::flipX)
      .Field("flipY", &Sprite::flipY)
      .Field("sortingOrder", &Sprite::sortingOrder)
      .Field("visible", &Sprite::visible);
});

// `sprite OBJECT flipx|flipy|color|visible`; a UI image answers `color` and `visible` too, since
// the game tints menu pictures the way it tints sprites.
bool SpriteQuery(World& world, const std::vector<std::string>& args, FieldValue& out,
                 std::string& error) {
  GameObject* o = Scenario::Resolve(world, args[0]);
  if (!o) {
    error = "no object " + args[0];
    return false;
  }
  const std::string& what = args[1];
  if (what != "flipx" && what != "flipy" && what != "color" && what != "visible") {
    error = "sprite knows flipx, flipy, color and visible, not " + what;
    return false;
  }
  if (const Sprite* s = o->Get<Sprite>()) {
    if (what == "flipx")
      out = s->flipX;
    if (what == "flipy")
      out = s->flipY;
    if (what == "color")
      out = FieldTraits<Color>::Read(s->color);
    if (what == "visible")
      out = s->visible && s->Enabled();
    return true;
  }
  // UI pictures (images and buttons) answer for their colour and visibility too.
  const UiElement* picture = o->Get<UiImage>();
  if (!picture)
    picture = o->Get<UiButton>();
  if (picture && (what == "color" || what == "visible")) {
    if (what == "color")
      out = FieldTraits<Color>::Read(picture->color);
    if (what == "visible")
      out = picture->Enabled();
    return true;
  }
  error = "no sprite on " + args[0];
  return false;
}

const bool kQueries = [] {
  Scenario::AddQuery("sprite", 2, SpriteQuery);
  return true;
}();

}  // namespace
}  // namespace engine
