// Scenario-driver queries about sprites and animators.
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scenario/Install.h"
#include "platform/scenario/Scenario.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiElement.h"

namespace engine {
namespace {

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

// `anim OBJECT PARAM`: a bool's value, or how often a trigger was set.
bool AnimQuery(World& world, const std::vector<std::string>& args, FieldValue& out,
               std::string& error) {
  GameObject* o = Scenario::Resolve(world, args[0]);
  if (!o) {
    error = "no object " + args[0];
    return false;
  }
  const Animator* a = o->Get<Animator>();
  if (!a) {
    error = "no animator on " + args[0];
    return false;
  }
  if (!a->HasParameter(args[1])) {
    error = "no parameter " + args[1] + " on " + args[0];
    return false;
  }
  if (a->IsTrigger(args[1])) {
    out = a->TriggerCount(args[1]);
  } else {
    out = a->GetBool(args[1]);
  }
  return true;
}

}  // namespace

void InstallRenderQueries() {
  Scenario::AddQuery("sprite", 2, SpriteQuery);
  Scenario::AddQuery("anim", 2, AnimQuery);
}

}  // namespace engine
