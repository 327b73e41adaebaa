#include "platform/ui/Shortcuts.h"

#include <algorithm>
#include <utility>

#include "platform/core/InputMap.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

// Below this fraction of its travel an analog stick counts as centred.
constexpr float kAnalogDeadZone = 0.2f;

void CallOperation(const std::string& className, const std::string& operation) {
  const ClassInfo* info = Registry::Find(className);
  Component* current = info && info->current ? info->current() : nullptr;
  if (current) {
    if (auto op = info->operations.find(operation); op != info->operations.end()) {
      op->second(*current, Value{});
      return;
    }
  }
  LogDebug("Shortcuts: no current ", className, " with ", operation, "; key ignored");
}

// The button named as the panel's first focus, among the panel's own and its descendants.
UiButton* FirstFocusOf(const UiPanel& panel) {
  std::vector<GameObject*> open{&panel.Object()};
  while (!open.empty()) {
    GameObject* o = open.back();
    open.pop_back();
    if (o->name == panel.firstFocus) {
      if (auto* b = o->Get<UiButton>())
        return b;
    }
    for (GameObject* c : o->Children())
      open.push_back(c);
  }
  return nullptr;
}

}  // namespace

bool Shortcuts::Input(std::string_view input, bool down) {
  const std::string action(InputMap::ActionOf(input));
  const std::optional<float> confirm = InputMap::ConfirmWait(input);
  if (action.empty() && !confirm)
    return false;
  keysUsed_ = true;
  if (down) {
    if (!down_.emplace(input).second)
      return true;
  } else {
    const auto it = down_.find(input);
    if (it == down_.end())
      return true;
    down_.erase(it);
  }
  // An advert over the game takes no keys; letting go of one still ends what it held.
  if (down && world_.Held()) {
    LogDebug("Shortcuts: the game is held; ", input, " ignored");
    return true;
  }
  const InputAction* a = action.empty() ? nullptr : InputMap::Find(action);
  // A confirm key whose own action has nothing to press (the pad's A, fire in play, under the
  // pause panel) confirms instead. A press it started still ends on its own button.
  if (confirm && down && !holding_.contains(action) && (!a || NoneReachable(*a))) {
    Confirm(*confirm);
    return true;
  }
  if (action == InputMap::kWheelPrevious || action == InputMap::kWheelNext) {
    if (down)
      StepWheel(action == InputMap::kWheelNext ? 1 : -1);
    return true;
  }
  if (action == InputMap::kFocusPrevious || action == InputMap::kFocusNext) {
    if (down)
      StepFocus(action == InputMap::kFocusNext ? 1 : -1);
    return true;
  }
  if (!a)  // a joystick direction, or an action no scene has given buttons yet
    return true;
  if (a->held) {
    const bool stillHeld = std::any_of(down_.begin(), down_.end(), [&](const std::string& other) {
      return InputMap::ActionOf(other) == action;
    });
    Press(action, stillHeld);
  } else if (down) {
    Click(action);
  }
  return true;
}

bool Shortcuts::Axis(std::string_view input, Vec2 value) {
  if (InputMap::ActionOf(input).empty())
    return false;
  if (value.Length() > kAnalogDeadZone) {
    axes_.insert_or_assign(std::string(input), value);
  } else if (auto it = axes_.find(input); it != axes_.end()) {
    axes_.erase(it);
  }
  return true;
}

// Several keys may hold one button (Space, J and the pad's A all fire): the button goes down
// with the first of them and up with the last.
void Shortcuts::Press(const std::string& action, bool held) {
  Ui& ui = world_.GetService<Ui>();
  auto it = holding_.find(action);
  if (held && it == holding_.end()) {
    for (const std::string& name : InputMap::Buttons(action)) {
      if (world_.Find(name) && ui.PressButton(name)) {
        holding_.emplace(action, name);
        return;
      }
    }
  } else if (!held && it != holding_.end()) {
    ui.ReleaseButton(it->second);
    holding_.erase(it);
  }
}

void Shortcuts::Click(const std::string& action) {
  const InputAction& a = *InputMap::Find(action);
  const std::vector<std::string>& wheel = InputMap::Buttons(InputMap::kWheel);
  for (const std::string& name : a.buttons) {
    if (!world_.Find(name))
      continue;
    world_.GetService<Ui>().ClickButton(name);
    // The wheel steps on from a weapon picked by its number key.
    const auto at = std::find(wheel.begin(), wheel.end(), name);
    if (at != wheel.end())
      wheelIndex_ = static_cast<int>(at - wheel.begin());
    return;
  }
  if (a.operation.empty())
    return;
  // At the start of the next frame, as a button's own press would.
  world_.Post([cls = a.className, op = a.operation] { CallOperation(cls, op); });
}

bool Shortcuts::Reachable(const std::string& name) const {
  const GameObject* o = world_.Find(name);
  return Reachable(o ? o->Get<UiButton>() : nullptr);
}

bool Shortcuts::Reachable(const UiButton* button) const {
  return button && button->interactable && world_.GetService<Ui>().Reachable(*button);
}

bool Shortcuts::NoneReachable(const InputAction& a) const {
  return std::none_of(a.buttons.begin(), a.buttons.end(),
                      [&](const std::string& b) { return Reachable(b); });
}

// The wait is counted from when the panel nearest the button came on screen; a button in no
// panel waits for nothing.
void Shortcuts::Confirm(float afterSeconds) {
  UiButton* button = focus_.Get();
  if (!Reachable(button)) {
    FocusDefault();
    return;
  }
  const UiPanel* panel = button->Object().GetInParent<UiPanel>();
  if (panel && world_.RealTime() - panel->ShownAt() < afterSeconds) {
    LogDebug("Shortcuts: ", button->Object().name, " shown too briefly to confirm");
    return;
  }
  world_.GetService<Ui>().ClickButton(*button);
}

void Shortcuts::PanelShown(UiPanel& panel) {
  shown_.emplace_back(&panel);
}

bool Shortcuts::FocusPanelDefault() {
  const std::vector<UiDrawItem> items = world_.GetService<Ui>().DrawList();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const auto* panel = dynamic_cast<const UiPanel*>(it->element);
    if (!panel || panel->firstFocus.empty())
      continue;
    if (UiButton* b = FirstFocusOf(*panel); Reachable(b)) {
      SetFocus(b);
      return true;
    }
  }
  return false;
}

void Shortcuts::FocusDefault() {
  if (FocusPanelDefault())
    return;
  SetFocus(nullptr);
  StepFocus(1);
}

// The focus ring is the list bound to kFocus, in its order; buttons that cannot take a press
// now (another scene's, under a panel, locked) are stepped over, at most once round.
void Shortcuts::StepFocus(int delta) {
  const std::vector<std::string>& ring = InputMap::Buttons(InputMap::kFocus);
  const int n = static_cast<int>(ring.size());
  int at = -1;
  if (UiButton* current = focus_.Get()) {
    const auto it = std::find(ring.begin(), ring.end(), current->Object().name);
    if (it != ring.end())
      at = static_cast<int>(it - ring.begin());
  }
  if (at < 0 && FocusPanelDefault())
    return;
  if (at < 0 && delta < 0)
    at = 0;
  for (int tries = 0; tries < n; ++tries) {
    at = ((at + delta) % n + n) % n;
    const GameObject* o = world_.Find(ring[static_cast<size_t>(at)]);
    UiButton* button = o ? o->Get<UiButton>() : nullptr;
    if (Reachable(button)) {
      SetFocus(button);
      return;
    }
  }
  LogDebug("Shortcuts: no button to focus");
  SetFocus(nullptr);
}

void Shortcuts::SetFocus(UiButton* button) {
  if (UiButton* old = focus_.Get())
    old->focused = false;
  focus_ = button;
  if (!button)
    return;
  button->focused = true;
  LogInfo("focus on ", button->Object().name);
}

void Shortcuts::StepWheel(int delta) {
  const std::vector<std::string>& wheel = InputMap::Buttons(InputMap::kWheel);
  const int n = static_cast<int>(wheel.size());
  // Locked, hidden or covered slots are stepped over, at most once round the wheel.
  for (int tries = 0; tries < n; ++tries) {
    wheelIndex_ = ((wheelIndex_ + delta) % n + n) % n;
    const std::string& name = wheel[static_cast<size_t>(wheelIndex_)];
    if (Reachable(name)) {
      world_.GetService<Ui>().ClickButton(name);
      return;
    }
  }
}

Vec2 Shortcuts::Push() const {
  bool left = false, right = false, up = false, down = false;
  for (const std::string& input : down_) {
    const std::string_view a = InputMap::ActionOf(input);
    left = left || a == InputMap::kStickLeft;
    right = right || a == InputMap::kStickRight;
    up = up || a == InputMap::kStickUp;
    down = down || a == InputMap::kStickDown;
  }
  const Vec2 keys{static_cast<float>(right) - static_cast<float>(left),
                  static_cast<float>(up) - static_cast<float>(down)};
  if (keys.x != 0 || keys.y != 0)
    return keys;
  for (const auto& [input, value] : axes_) {
    if (InputMap::ActionOf(input) == InputMap::kStick)
      return value;
  }
  return {};
}

void Shortcuts::FrameStart() {
  for (const Handle<UiPanel>& h : std::exchange(shown_, {})) {
    const UiPanel* panel = h.Get();
    UiButton* first = panel && keysUsed_ ? FirstFocusOf(*panel) : nullptr;
    if (Reachable(first))
      SetFocus(first);
  }
  DriveStick();
}

void Shortcuts::DriveStick() {
  const Vec2 push = Push();
  const bool pushing = push.x != 0 || push.y != 0;
  if (!pushing && !stickFromKeys_)
    return;
  Ui& ui = world_.GetService<Ui>();
  UiJoystick* stick = ui.FindJoystick();
  // A finger on the on-screen stick wins over keys and pad.
  if (!stick || stick->Held())
    return;
  if (pushing && ui.Reachable(*stick)) {
    stick->SetInput(push);
    stickFromKeys_ = true;
  } else if (stickFromKeys_) {
    stick->Release();
    stickFromKeys_ = false;
  }
}

}  // namespace engine
