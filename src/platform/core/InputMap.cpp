#include "platform/core/InputMap.h"

#include <algorithm>
#include <map>

#include "platform/core/Log.h"

namespace engine {
namespace {
std::map<std::string, InputAction, std::less<>>& Actions() {
  static std::map<std::string, InputAction, std::less<>> actions;
  return actions;
}
std::map<std::string, std::string, std::less<>>& Keys() {
  static std::map<std::string, std::string, std::less<>> keys;
  return keys;
}
std::map<std::string, float, std::less<>>& ConfirmKeys() {
  static std::map<std::string, float, std::less<>> keys;
  return keys;
}
}  // namespace

void InputMap::Bind(const std::string& action, const std::vector<std::string>& buttons) {
  std::vector<std::string>& list = Actions()[action].buttons;
  for (const std::string& b : buttons) {
    if (std::find(list.begin(), list.end(), b) == list.end())
      list.push_back(b);
  }
}

void InputMap::BindHeld(const std::string& action, const std::vector<std::string>& buttons) {
  Bind(action, buttons);
  // Nothing here clears the flag, so a later plain Bind of the same action leaves it held.
  Actions()[action].held = true;
}

void InputMap::BindOperation(const std::string& action, const std::string& className,
                             const std::string& operation) {
  InputAction& a = Actions()[action];
  a.className = className;
  a.operation = operation;
}

void InputMap::BindConfirm(const std::string& key, float afterSeconds) {
  ConfirmKeys().insert_or_assign(key, afterSeconds);
}

void InputMap::BindKey(const std::string& key, const std::string& action) {
  auto [it, added] = Keys().try_emplace(key, action);
  if (!added && it->second != action) {
    LogDebug("InputMap: key ", key, " now stands for ", action, " instead of ", it->second);
    it->second = action;
  }
}

const std::vector<std::string>& InputMap::Buttons(const std::string& action) {
  // Static, so the returned reference outlives the call.
  static const std::vector<std::string> none;
  const InputAction* a = Find(action);
  return a ? a->buttons : none;
}

const InputAction* InputMap::Find(std::string_view action) {
  auto it = Actions().find(action);
  return it == Actions().end() ? nullptr : &it->second;
}

std::string_view InputMap::ActionOf(std::string_view key) {
  auto it = Keys().find(key);
  return it == Keys().end() ? std::string_view{} : std::string_view(it->second);
}

std::optional<float> InputMap::ConfirmWait(std::string_view key) {
  auto it = ConfirmKeys().find(key);
  return it == ConfirmKeys().end() ? std::nullopt : std::optional<float>(it->second);
}

}  // namespace engine
