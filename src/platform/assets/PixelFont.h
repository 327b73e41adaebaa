#pragma once
// The interface's pixel font: glyphs kept as text under data/art (font.glyphs), measured and laid
// out here so a headless run sizes texts exactly as the window draws them.
//
// Format (one directive or pixel row per line; '#' starts a comment line):
//   glyph A        starts a glyph: its character in UTF-8, or "space"
//   ..XXX..        kRows rows follow: 'X' is ink, '.' is empty; every row as wide as the first

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/PixelArt.h"

namespace engine {

class PixelFont {
 public:
  static constexpr int kRows = 11;    ///< Rows of every glyph: accents, capitals, descenders.
  static constexpr int kOutline = 1;  ///< Font pixels of outline around the ink.
  static constexpr int kGap = 1;      ///< Empty columns between two glyphs.
  /// Font pixels from one line to the next, outline included.
  static constexpr int kLineHeight = kRows + 2 * kOutline;
  static constexpr uint32_t kInk = 0xFFFFFFFF;  ///< White, so a colour tint gives any colour.
  static constexpr uint32_t kOutlineInk = 0x1A1C2CFF;  ///< The palette's darkest colour.

  /// Reads glyph blocks; on a malformed block returns false and says where in `error`. The font
  /// keeps the glyphs read before the fault.
  bool Parse(std::string_view text, std::string* error);
  /// Reads `path`; false with `error` set when the file is missing or malformed.
  bool Load(const std::string& path, std::string* error);
  bool Empty() const { return glyphs_.empty(); }
  bool Has(char32_t c) const { return glyphs_.count(c) > 0; }
  /// The characters of `utf8` that have no glyph, each once, in order of first use; a byte that
  /// is not valid UTF-8 counts as U+FFFD.
  std::u32string Missing(std::string_view utf8) const;
  /// Width of one line in font pixels, outline included; a character with no glyph is drawn as
  /// a hollow box of a capital's width.
  int Width(std::string_view utf8) const;
  /// `utf8` broken at spaces (and at line breaks) into lines at most `maxWidth` font pixels wide;
  /// a word wider than that stays whole on its own line.
  std::vector<std::string> Wrap(std::string_view utf8, int maxWidth) const;

  /// How a text is drawn in its box.
  struct Fit {
    int scale = 1;  ///< Screen pixels per font pixel.
    std::vector<std::string> lines;
    int width = 0, height = 0;  ///< Screen pixels, outline included.
  };
  /// The largest whole scale, no larger than the one `fontPx` asks for (screen pixels per line of
  /// kRows), at which `utf8` fits a box of `boxW` x `boxH` screen pixels, wrapped at spaces when
  /// the box has room for more than one line. At scale 1 it is returned even if it overflows.
  Fit FitIn(std::string_view utf8, float fontPx, float boxW, float boxH) const;
  /// The lines of `fit` as pixels: white ink in a dark outline on transparency; `align` is 0 for
  /// left, 1 for centred and 2 for right, line by line.
  Image Render(const Fit& fit, int align) const;

 private:
  struct Glyph {
    int width = 0;
    std::vector<bool> ink;  ///< kRows rows of `width`.
  };
  const Glyph& GlyphFor(char32_t c) const;
  std::map<char32_t, Glyph> glyphs_;
  Glyph box_;
};

/// The code points of `utf8`; a byte that is not valid UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace engine
