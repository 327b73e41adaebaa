/*
 * Places the elements of the live canvases on screen and answers what is drawn, what lies under a
 * point and which element handles a pointer there. Layout rebuilds a back-to-front list on each
 * call, so nothing is cached between changes; drawing reads it forwards and hit testing backwards.
 * ScreenRect instead climbs the parents of a single element, which lets it place hidden ones too.
 * ParentArea and the walk in Layout must follow the same parent rule, or drawn and computed
 * rectangles would differ.
 */
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

// The area the elements of `o` are laid out in: the canvas area on the canvas object (and for
// loose objects), else the first element of the parent, or the parent's own area without one.
UiRect ParentArea(const GameObject& o, UiRect canvasArea) {
  // Recursion runs up to the canvas object or a root first, then resolves each parent's rectangle
  // on the way back down.
  const GameObject* parent = o.Parent();
  if (o.Get<Canvas>() || !parent)
    return canvasArea;
  const UiRect area = ParentArea(*parent, canvasArea);
  const UiElement* first = parent->Get<UiElement>();
  return first ? first->Resolve(area) : area;
}

}  // namespace

void Ui::SetScreenSize(float width, float height) {
  // Written as a negated test so that NaN, which fails every comparison, is refused too.
  if (!(width >= 1 && height >= 1)) {
    LogWarn("Ui: screen size ", width, " x ", height, " refused");
    return;
  }
  screen_ = {width, height};
}

// Depth first from each canvas, lowest sorting order first; inactive subtrees are skipped, and a
// nested canvas is laid out as a canvas of its own.
std::vector<Ui::Placed> Ui::Layout() const {
  std::vector<Canvas*> live;
  for (const Handle<Canvas>& h : canvases_) {
    if (Canvas* c = h.Get(); c && c->IsActiveAndEnabled())
      live.push_back(c);
  }
  // Stable, so canvases of equal sortingOrder keep the order they were added in, and the later one
  // draws on top.
  std::stable_sort(live.begin(), live.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  std::vector<Placed> out;
  for (Canvas* canvas : live) {
    const float scale = canvas->ScaleFor(screen_);
    const float artScale = canvas->ArtScaleFor(screen_);
    auto walk = [&](auto& self, GameObject& o, const UiRect& parentArea) -> void {
      UiRect mine = parentArea;
      bool first = true;
      for (const auto& c : o.Components()) {
        auto* e = dynamic_cast<UiElement*>(c.get());
        if (!e)
          continue;
        const UiRect r = e->Resolve(parentArea);
        // Only the object's first element sets the area for its children, and it does so even when
        // it isn't shown itself.
        if (first)
          mine = r;
        first = false;
        if (e->Shown())
          out.push_back({e, r, scale, artScale});
      }
      for (GameObject* child : o.Children()) {
        if (child->ActiveSelf() && !child->Get<Canvas>())
          self(self, *child, mine);
      }
    };
    walk(walk, canvas->Object(), canvas->AreaFor(screen_));
  }
  return out;
}

UiElement* Ui::HandlerAt(const std::vector<Placed>& placed, Vec2 screenPoint) const {
  const UiElement* top = nullptr;
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    if (it->element->blocksPointer && it->Screen().Contains(screenPoint)) {
      top = it->element;
      break;
    }
  }
  if (!top)
    return nullptr;
  // The search starts at the covering element's own object and climbs, so a press on a label that
  // blocks pointers still reaches the button above it in the hierarchy. The canvas object is
  // searched before the loop stops there.
  for (GameObject* o = &top->Object(); o; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      auto* e = dynamic_cast<UiElement*>(c.get());
      if (e && e->HandlesPointer() && e->IsActiveAndEnabled())
        return e;
    }
    if (o->Get<Canvas>())
      break;
  }
  return nullptr;
}

std::vector<UiDrawItem> Ui::DrawList() const {
  std::vector<UiDrawItem> out;
  for (const Placed& p : Layout()) {
    UiDrawItem item;
    item.element = p.element;
    item.rect = p.Screen();
    item.artScale = p.artScale;
    item.slice = p.element->slice;
    // Called after rect is set because an element may adjust it, as a held floating joystick does.
    p.element->Describe(item, p.scale);
    out.push_back(item);
  }
  return out;
}

UiRect Ui::ScreenRect(const UiElement& element) const {
  const Canvas* canvas = element.Object().GetInParent<Canvas>();
  const float scale = canvas ? canvas->ScaleFor(screen_) : 1.0f;
  const UiRect area = canvas ? canvas->AreaFor(screen_) : UiRect{0, 0, screen_.x, screen_.y};
  // Resolved in reference pixels first; the canvas scale is applied once, at the end.
  const UiRect r = element.Resolve(ParentArea(element.Object(), area));
  return {r.x * scale, r.y * scale, r.w * scale, r.h * scale};
}

const UiElement* Ui::HitTest(Vec2 screenPoint) const {
  const std::vector<Placed> placed = Layout();
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    if (it->element->blocksPointer && it->Screen().Contains(screenPoint))
      return it->element;
  }
  return nullptr;
}

bool Ui::Reachable(const UiElement& element) const {
  // Compares with the handler rather than the topmost element, so a blocking child of a button
  // doesn't make the button unreachable.
  return element.IsActiveAndEnabled() &&
         HandlerAt(Layout(), ScreenRect(element).Centre()) == &element;
}

UiJoystick* Ui::FindJoystick() const {
  UiJoystick* any = nullptr;
  for (GameObject* o : world_.Objects()) {
    UiJoystick* j = o->Get<UiJoystick>();
    if (j && o->ActiveInScene())
      return j;
    // Remembers the first inactive match as a fallback while the search for an active one goes on.
    if (j && !any)
      any = j;
  }
  return any;
}

}  // namespace engine
