#include "platform/storage/Storage.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace engine {
namespace {
std::string& Dir() {
  static std::string dir;
  return dir;
}
}  // namespace

bool Storage::SetDataDir(const std::string& dir) {
  std::string chosen = dir;
  if (chosen.empty()) {
    const std::string& app = Settings::Get().appName;
    if (char* pref = SDL_GetPrefPath(app.c_str(), app.c_str())) {
      chosen = pref;
      SDL_free(pref);
    } else {
      LogWarn("no per-user data directory (", SDL_GetError(), "); using the working directory");
      chosen.assign(1, '.');  // not `= "."`: g++ 12 at -O3 sees a false overlap there (-Wrestrict)
    }
  }
  while (chosen.size() > 1 && chosen.back() == '/')
    chosen.pop_back();
  std::error_code ec;
  std::filesystem::create_directories(chosen, ec);
  if (ec || !std::filesystem::is_directory(chosen)) {
    LogError("cannot create the data directory ", chosen, ": ", ec.message());
    Dir() = chosen;
    return false;
  }
  Dir() = chosen;
  return true;
}

const std::string& Storage::DataDir() {
  if (Dir().empty())
    SetDataDir("");
  return Dir();
}

std::string Storage::PathOf(const std::string& name) {
  if (!name.empty() && name.front() == '/')
    return DataDir() + name;
  return DataDir() + "/" + name;
}

}  // namespace engine
