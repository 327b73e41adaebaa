#include "platform/core/InputMap.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {
std::map<std::string, std::vector<std::string>, std::less<>>& Table() {
  static std::map<std::string, std::vector<std::string>, std::less<>> table;
  return table;
}
}  // namespace

void InputMap::Bind(const std::string& action, const std::vector<std::string>& buttons) {
  std::vector<std::string>& list = Table()[action];
  for (const std::string& b : buttons) {
    if (std::find(list.begin(), list.end(), b) == list.end())
      list.push_back(b);
  }
}

const std::vector<std::string>& InputMap::Buttons(const std::string& action) {
  static const std::vector<std::string> none;
  auto it = Table().find(action);
  return it == Table().end() ? none : it->second;
}

}  // namespace engine
