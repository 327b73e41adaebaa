#include "platform/ui/Shortcuts.h"

#include <algorithm>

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

}  // namespace

bool Shortcuts::Input(std::string_view input, bool down) {
  const std::string action(InputMap::ActionOf(input));
  if (action.empty())
    return false;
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
  if (action == InputMap::kWheelPrevious || action == InputMap::kWheelNext) {
    if (down)
      StepWheel(action == InputMap::kWheelNext ? 1 : -1);
    return true;
  }
  const InputAction* a = InputMap::Find(action);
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
  const UiButton* button = o ? o->Get<UiButton>() : nullptr;
  return button && button->interactable && world_.GetService<Ui>().Reachable(*button);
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
