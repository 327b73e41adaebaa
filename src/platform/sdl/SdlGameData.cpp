/*
 * Finds the game data folder on the first GameDataDir call, taking the first candidate that
 * qualifies, and keeps that answer for the rest of the run.
 */
#include "platform/sdl/SdlGameData.h"

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A folder counts when it holds the art; the sounds sit beside it.
bool HasGameData(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "art", ec);
}

std::string Find() {
  std::vector<fs::path> candidates;
  if (char* base = SDL_GetBasePath()) {
    const fs::path program(base);
    SDL_free(base);
    candidates.push_back(program / "data");
    candidates.push_back(program / CAZA_INSTALLED_DATA_DIR);
  } else {
    LogWarn("cannot tell where the program lives (", SDL_GetError(), ")");
  }
  // Added last and unconditionally, so the list is never empty and back() below has a path to
  // return.
  candidates.emplace_back(CAZA_DATA_DIR);
  for (const fs::path& dir : candidates) {
    if (!HasGameData(dir))
      continue;
    std::error_code ec;
    const fs::path found = fs::weakly_canonical(dir, ec);
    // If the path cannot be resolved, the folder is used as it was written.
    const std::string text = ec ? dir.string() : found.string();
    LogInfo("game data from ", text);
    return text;
  }
  LogWarn("no game data beside the program nor in ", CAZA_DATA_DIR, ": no art and no sounds");
  return candidates.back().string();
}

}  // namespace

const std::string& GameDataDir() {
  static const std::string dir = Find();
  return dir;
}

}  // namespace engine
