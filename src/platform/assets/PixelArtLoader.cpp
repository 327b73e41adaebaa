/*
 * Loads a directory of art files into an ArtLibrary. The shared palette is read first, then each
 * art file is parsed on top of it and stored under its file stem. A file that fails adds an entry
 * to the errors and the loop moves on.
 */
#include <filesystem>

#include "platform/assets/PixelArt.h"
#include "platform/assets/TextScan.h"
#include "platform/core/Library.h"

namespace engine {

namespace {
constexpr const char* sharedPaletteFile = "palette.pal";
constexpr const char* artExtension = ".txt";
}  // namespace

const ArtSprite* ArtLibrary::Find(std::string_view spriteName) const {
  // The map's default comparison accepts only its own key type, so the view is copied into a
  // string.
  auto it = sprites.find(std::string(spriteName));
  return it == sprites.end() ? nullptr : &it->second;
}

ArtLibrary LoadArtDirectory(const std::string& directory) {
  namespace fs = std::filesystem;
  ArtLibrary library;
  // Passing an error code makes these filesystem queries return false on failure instead of
  // throwing.
  std::error_code error;
  if (!fs::is_directory(directory, error)) {
    library.errors.push_back(directory + ": not a readable directory");
    return library;
  }
  Palette shared;
  fs::path palettePath = fs::path(directory) / sharedPaletteFile;
  std::string text;
  if (fs::exists(palettePath, error)) {
    if (!ReadTextFile(palettePath, text)) {
      library.errors.push_back(palettePath.string() + ": cannot be read");
    } else if (ArtError bad = ParsePalette(text, shared); !bad.ok) {
      // A bad palette is reported without ending the load; art files are still parsed against
      // whatever `shared` holds.
      library.errors.push_back(palettePath.string() + ":" + std::to_string(bad.line) + ": " +
                               bad.reason);
    }
  }
  for (const fs::path& path : ListFiles(directory, artExtension)) {
    if (!ReadTextFile(path, text)) {
      library.errors.push_back(path.string() + ": cannot be read");
      continue;
    }
    ArtSprite sprite;
    std::string name = path.stem().string();
    if (ArtError bad = ParseArt(text, name, shared, sprite); !bad.ok) {
      library.errors.push_back(path.string() + ":" + std::to_string(bad.line) + ": " + bad.reason);
      continue;
    }
    library.sprites.emplace(name, std::move(sprite));
  }
  return library;
}

}  // namespace engine
