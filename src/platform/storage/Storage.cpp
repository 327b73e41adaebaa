#include "platform/storage/Storage.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdlib>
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

// The per-user data directory, made when missing; empty when there is none. SDL takes an
// XDG_DATA_HOME that is set but empty as a real value and answers "/Org/App/" at the root of the
// file system; by the XDG rule an empty value counts as unset, so that case is built here the
// way SDL builds the unset one: $HOME/.local/share/Org/App.
std::string PerUserDir() {
#if defined(__linux__) && !defined(__ANDROID__)
  constexpr mode_t kPrivateDirMode = 0700;  // what SDL gives the per-user directories it makes
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && !*xdg) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      LogWarn("XDG_DATA_HOME is empty and HOME is not set");
      return {};
    }
    std::string path = home;
    const std::string& app = Settings::Get().appName;
    for (const std::string& part : {std::string(".local"), std::string("share"), app, app}) {
      path += '/';
      path += part;
      ::mkdir(path.c_str(), kPrivateDirMode);  // an existing one is fine; the caller checks
    }
    return path;
  }
#endif
  const std::string& app = Settings::Get().appName;
  char* pref = SDL_GetPrefPath(app.c_str(), app.c_str());
  if (!pref) {
    LogWarn("SDL has no per-user data directory: ", SDL_GetError());
    return {};
  }
  std::string path = pref;
  SDL_free(pref);
  return path;
}
}  // namespace

bool Storage::SetDataDir(const std::string& dir) {
  std::string chosen = dir.empty() ? PerUserDir() : dir;
  if (chosen.empty()) {
    LogWarn("no per-user data directory; using the working directory");
    chosen.assign(1, '.');  // not `= "."`: g++ 12 at -O3 sees a false overlap there (-Wrestrict)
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
