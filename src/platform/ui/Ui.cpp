#include "platform/ui/Ui.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

void Ui::PointerDown(int64_t id, float x, float y) {
  world_.Post([this, id, x, y] { Dispatch(Phase::Down, id, {x, y}, nullptr); });
}
void Ui::PointerMove(int64_t id, float x, float y) {
  world_.Post([this, id, x, y] { Dispatch(Phase::Move, id, {x, y}, nullptr); });
}
void Ui::PointerUp(int64_t id, float x, float y) {
  world_.Post([this, id, x, y] { Dispatch(Phase::Up, id, {x, y}, nullptr); });
}

// Plan: drop or cancel a hold whose element has gone; then a press goes to the handler under the
// pointer (when it takes pointers, and is the one asked for by a targeted press), while a move or
// a release goes to whatever the pointer already holds, told whether it is still over it.
void Ui::Dispatch(Phase phase, int64_t id, Vec2 p, const UiElement* only) {
  const std::vector<Placed> placed = Layout();
  auto event = [&](const UiElement& e, bool over) {
    for (const Placed& pl : placed) {
      if (pl.element == &e)
        return UiPointerEvent{p * (1.0f / pl.scale), pl.area, over};
    }
    return UiPointerEvent{p, ScreenRect(e), over};
  };
  UiElement* under = HandlerAt(placed, p);
  UiElement* holding = nullptr;
  if (auto it = held_.find(id); it != held_.end()) {
    holding = it->second.Get();
    if (!holding || !holding->IsActiveAndEnabled() || phase == Phase::Down) {
      held_.erase(it);
      // A second press of a pointer still down ends its first hold.
      if (holding)
        holding->OnPointerCancel();
      holding = nullptr;
    }
  }
  switch (phase) {
    case Phase::Down:
      if (!under || (only && under != only) || !under->AcceptsPointer())
        return;
      held_[id] = Handle<UiElement>(under);
      under->OnPointerDown(event(*under, true));
      break;
    case Phase::Move:
      if (holding)
        holding->OnPointerMove(event(*holding, under == holding));
      break;
    case Phase::Up:
      if (!holding)
        return;
      held_.erase(id);
      holding->OnPointerUp(event(*holding, under == holding));
      break;
  }
}

void Ui::FrameStart() {
  // A held button or joystick hidden or switched off since the last frame lets go, so a burst
  // of fire or a push of the stick cannot outlive its control.
  for (auto it = held_.begin(); it != held_.end();) {
    UiElement* e = it->second.Get();
    if (e && e->IsActiveAndEnabled()) {
      ++it;
      continue;
    }
    it = held_.erase(it);
    if (e)
      e->OnPointerCancel();
  }
}

int64_t Ui::VirtualId(const std::string& name) {
  auto it = virtualIds_.find(name);
  if (it != virtualIds_.end())
    return it->second;
  const int64_t id = kVirtualPointerBase - static_cast<int64_t>(virtualIds_.size());
  virtualIds_.emplace(name, id);
  return id;
}

void Ui::Inject(const UiButton& button, Phase phase, bool thenUp) {
  const int64_t id = VirtualId(button.Object().name);
  Handle<const UiButton> target(&button);
  world_.Post([this, id, target, phase, thenUp] {
    const UiButton* b = target.Get();
    if (!b)
      return;
    const Vec2 centre = ScreenRect(*b).Centre();
    Dispatch(phase, id, centre, b);
    if (thenUp)
      Dispatch(Phase::Up, id, centre, b);
  });
}

void Ui::PressButton(const UiButton& button) {
  Inject(button, Phase::Down, false);
}
void Ui::ReleaseButton(const UiButton& button) {
  Inject(button, Phase::Up, false);
}
void Ui::ClickButton(const UiButton& button) {
  Inject(button, Phase::Down, true);
}

UiButton* Ui::FindButton(std::string_view name) const {
  UiButton* any = nullptr;
  for (GameObject* o : world_.Objects()) {
    if (o->name != name)
      continue;
    UiButton* b = o->Get<UiButton>();
    if (b && o->ActiveInScene())
      return b;
    if (b && !any)
      any = b;
  }
  return any;
}

bool Ui::PressButton(std::string_view name) {
  UiButton* b = FindButton(name);
  if (b)
    PressButton(*b);
  return b != nullptr;
}
bool Ui::ReleaseButton(std::string_view name) {
  UiButton* b = FindButton(name);
  if (b)
    ReleaseButton(*b);
  return b != nullptr;
}
bool Ui::ClickButton(std::string_view name) {
  UiButton* b = FindButton(name);
  if (b)
    ClickButton(*b);
  return b != nullptr;
}

}  // namespace engine
