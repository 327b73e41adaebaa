/*
 * Turns lines of the form 'colour <character> <hex>' into palette entries indexed by the
 * character's byte. The whole-text parser skips blank and comment lines and hands the rest to the
 * single-line parser, which checks the key and the colour before it writes anything. The first bad
 * line stops the walk, while entries from earlier lines stay in the caller's palette. A repeated
 * character replaces its earlier colour without an error.
 */
#include "platform/assets/PixelArt.h"
#include "platform/assets/TextScan.h"

namespace engine {
namespace {

struct ColourLimits {
  static constexpr char transparent = '.';
  static constexpr uint32_t opaqueAlpha = 0xffu;
};

ArtError Fail(int line, std::string reason) {
  return ArtError{false, line, std::move(reason)};
}

bool ParseHexColour(std::string_view hex, uint32_t& out) {
  if (hex.size() != 6 && hex.size() != 8)
    return false;
  uint32_t value = 0;
  for (char c : hex) {
    int digit = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
    if (digit < 0)
      return false;
    value = (value << 4) | static_cast<uint32_t>(digit);
  }
  // Six digits move up a byte to make room for full alpha: 1A1C2C becomes 0x1A1C2CFF. Eight digits
  // already carry their own.
  out = hex.size() == 6 ? (value << 8) | ColourLimits::opaqueAlpha : value;
  return true;
}

}  // namespace

ArtError ParseColourLine(std::string_view text, int lineNumber, Palette& palette) {
  auto words = SplitWords(text);
  if (words.size() != 3 || words[0] != "colour" || words[1].size() != 1) {
    return Fail(lineNumber, "expected 'colour <character> <RRGGBB[AA]>'");
  }
  char key = words[1][0];
  auto index = static_cast<unsigned char>(key);
  // Comparing the unsigned byte puts values from 0x80 up above the limit, so they are refused
  // along with spaces and control characters.
  if (key == ColourLimits::transparent || key == '#' || index < 0x21 || index >= 0x7f) {
    return Fail(lineNumber, "character " + QuoteChar(key) + " cannot be a palette entry");
  }
  uint32_t colour = 0;
  if (!ParseHexColour(words[2], colour)) {
    return Fail(lineNumber, "colour " + Quote(words[2]) + " is not RRGGBB or RRGGBBAA hex");
  }
  palette.colour[index] = colour;
  palette.defined[index] = true;
  return {};
}

ArtError ParsePalette(std::string_view text, Palette& out) {
  for (const TextLine& line : SplitLines(text)) {
    if (IsBlankOrComment(line.text))
      continue;
    auto words = SplitWords(line.text);
    if (words[0] != "colour")
      return Fail(line.number, "a palette file holds only colour lines");
    if (ArtError error = ParseColourLine(line.text, line.number, out); !error.ok)
      return error;
  }
  return {};
}

}  // namespace engine
