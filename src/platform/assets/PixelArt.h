#pragma once
// Sprites are kept as palette-indexed text grids under data/art and decoded at start-up.
//
// Format of an art file (one directive or pixel row per line; '#' starts a comment line):
//   colour K 1a1c2c        palette entry: one character, RRGGBB or RRGGBBAA hex
//   ppu 16                 pixels per world unit (default 16)
//   pivot 8 16             pivot in pixels from the top-left corner (default: the centre)
//   frame walk0 0.12       starts a frame: its name and how long it shows, in seconds (default 0.1)
//   ..KKKK..               a pixel row: one palette character per pixel, '.' is transparent
// Every frame of a file has the same width and height. A shared palette (palette.pal, colour
// lines only) is read first by LoadArtDirectory; a file's own colour lines add to or override it.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Decoded pixels, row-major from the top row; each pixel is 0xRRGGBBAA (SDL_PIXELFORMAT_RGBA8888).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgba;

  /// Pixel at (x, y) from the top-left corner; 0 (transparent) outside the image.
  uint32_t At(int x, int y) const;
};

/// One animation frame of a sprite.
struct ArtFrame {
  std::string name;
  float seconds = 0.1f;
  Image image;
};

/// All frames of one art file, in file order.
struct ArtSprite {
  std::string name;
  int pixelsPerUnit = 16;
  float pivotX = 0.0f;
  float pivotY = 0.0f;
  std::vector<ArtFrame> frames;

  /// The frame with this name, or nullptr when there is none.
  const ArtFrame* Find(std::string_view frameName) const;
};

/// Characters 0-127 mapped to colours; '.' is always transparent and cannot be redefined.
struct Palette {
  std::array<uint32_t, 128> colour{};
  std::array<bool, 128> defined{};
};

/// Outcome of parsing one text; on failure `ok` is false, `line` is the 1-based line at fault
/// (0 when the whole text is at fault) and `reason` says what is wrong.
struct ArtError {
  bool ok = true;
  int line = 0;
  std::string reason;
};

/// Parses an art file into `out`, starting from the colours of `base`. Never throws on bad input.
ArtError ParseArt(std::string_view text, std::string_view spriteName, const Palette& base,
                  ArtSprite& out);

/// Parses one "colour <character> <RRGGBB[AA]>" line into `palette`; `lineNumber` goes into the
/// error.
ArtError ParseColourLine(std::string_view text, int lineNumber, Palette& palette);

/// Parses a palette-only text (colour lines and comments) into `out`, on top of what it holds.
ArtError ParsePalette(std::string_view text, Palette& out);

/// Every sprite of a directory by file stem, and one "file:line: reason" entry per file that
/// failed.
struct ArtLibrary {
  std::map<std::string, ArtSprite> sprites;
  std::vector<std::string> errors;

  /// The sprite with this name, or nullptr when there is none.
  const ArtSprite* Find(std::string_view spriteName) const;
};

/// Loads palette.pal (if present) and then every *.txt file of `directory`; files that fail to
/// parse are left out and reported in `errors`; a missing directory is one error.
ArtLibrary LoadArtDirectory(const std::string& directory);

}  // namespace engine
