/*
 * Reads a bitmap font from text, measures and wraps strings with it, and draws them with an
 * outline. Load and Parse fill the glyph table; FitIn then picks a scale and line breaks using
 * Wrap and Width, and Render draws the resulting Fit. Width and Wrap count in font pixels, while a
 * Fit's width and height are already multiplied by its scale. Measuring and drawing share
 * GlyphFor, so a character without a glyph takes the same room in both.
 */
#include "platform/assets/PixelFont.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/assets/TextScan.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kBoxWidth = 5;

// Lines of a text as the font draws them: words joined by single spaces, split at '\n'.
std::vector<std::string> Paragraphs(std::string_view utf8) {
  // Starting with one empty line means empty text still yields a line, and "a\n" yields "a" and an
  // empty one.
  std::vector<std::string> out(1);
  for (char c : utf8) {
    if (c == '\n')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

}  // namespace

// The top bits of the first byte tell how many continuation bytes follow. A bad or cut-off
// sequence gives one replacement character and moves on by a single byte, so decoding picks up
// again at the next valid start.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80           ? 0
                : (b >> 5) == 0x6  ? 1
                : (b >> 4) == 0xE  ? 2
                : (b >> 3) == 0x1E ? 3
                                   : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
      out += kReplacement;
      ++i;
      continue;
    }
    // The mask keeps the payload of the first byte: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes. For C3 A9 that leaves 3, and (3 << 6) | 0x29 gives 0xE9.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      ok = ok && (n >> 6) == 0x2;
      c = (c << 6) | (n & 0x3F);
    }
    out += ok ? c : kReplacement;
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

// Glyphs are stored as they are read, so those before a failing line stay in the table. A later
// glyph for the same character replaces the earlier one.
bool PixelFont::Parse(std::string_view text, std::string* error) {
  auto fail = [&](int line, const std::string& why) {
    if (error)
      *error = "line " + std::to_string(line) + ": " + why;
    return false;
  };
  const std::vector<TextLine> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& l = lines[i];
    if (IsBlankOrComment(l.text))
      continue;
    const std::vector<std::string_view> words = SplitWords(l.text);
    if (words.size() != 2 || words[0] != "glyph")
      return fail(l.number, "expected 'glyph CHARACTER'");
    // Words are split at spaces, so the space character needs a spelled-out name.
    const std::u32string name = words[1] == "space" ? U" " : DecodeUtf8(words[1]);
    // The decoder returns the replacement character for bad bytes, so it cannot be told from an
    // error and is refused as a name.
    if (name.size() != 1 || name[0] == kReplacement)
      return fail(l.number, "a glyph names one character");
    Glyph g;
    for (int row = 0; row < kRows; ++row) {
      // Moves the outer loop's index, so the rows are consumed here. Blank and comment lines are
      // not skipped inside a glyph; `l` still refers to the header line.
      if (++i >= lines.size())
        return fail(l.number, "a glyph has " + std::to_string(kRows) + " rows");
      const std::string_view r = lines[i].text;
      if (row == 0)
        g.width = static_cast<int>(r.size());
      if (static_cast<int>(r.size()) != g.width || r.find_first_not_of(".X") != r.npos)
        return fail(lines[i].number, "rows are of '.' and 'X', all as wide as the first");
      for (char c : r)
        g.ink.push_back(c == 'X');
    }
    if (g.width == 0)
      return fail(l.number, "a glyph is at least one column wide");
    glyphs_[name[0]] = std::move(g);
  }
  return true;
}

bool PixelFont::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error)
      *error = "cannot read " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!Parse(text.str(), error)) {
    if (error)
      *error = path + ": " + *error;
    return false;
  }
  return true;
}

// Lists each character once, in order of first appearance. Line breaks are left out because they
// split lines and are not drawn.
std::u32string PixelFont::Missing(std::string_view utf8) const {
  std::u32string out;
  for (char32_t c : DecodeUtf8(utf8)) {
    if (c != U'\n' && !Has(c) && out.find(c) == out.npos)
      out += c;
  }
  return out;
}

const PixelFont::Glyph& PixelFont::GlyphFor(char32_t c) const {
  auto it = glyphs_.find(c);
  if (it != glyphs_.end())
    return it->second;
  // A width of 0 marks the box as not built yet, so it is filled only once.
  if (box_.width == 0) {
    // Built on first use: a hollow box over the capitals' rows.
    auto& box = const_cast<Glyph&>(box_);
    box.width = kBoxWidth;
    box.ink.assign(static_cast<size_t>(kRows * kBoxWidth), false);
    for (int y = 2; y <= 8; ++y) {
      for (int x = 0; x < kBoxWidth; ++x)
        box.ink[static_cast<size_t>(y * kBoxWidth + x)] =
            y == 2 || y == 8 || x == 0 || x == kBoxWidth - 1;
    }
  }
  return box_;
}

// The outline is counted once on each side and the gap only between glyphs, so n characters have n
// - 1 gaps. A line break would be measured as a glyph, so callers pass one line at a time.
int PixelFont::Width(std::string_view utf8) const {
  const std::u32string cs = DecodeUtf8(utf8);
  if (cs.empty())
    return 0;
  int w = 2 * kOutline + kGap * (static_cast<int>(cs.size()) - 1);
  for (char32_t c : cs)
    w += GlyphFor(c).width;
  return w;
}

// Greedy: a word joins the line while the result still fits. If "aa bb" fits and "aa bb cc" does
// not, the lines are "aa bb" and "cc". A single word wider than the limit is kept whole on its own
// line.
std::vector<std::string> PixelFont::Wrap(std::string_view utf8, int maxWidth) const {
  std::vector<std::string> out;
  for (const std::string& paragraph : Paragraphs(utf8)) {
    std::string line;
    size_t start = 0;
    // The comparison includes the end, so an empty paragraph runs once and still produces its
    // empty line.
    while (start <= paragraph.size()) {
      size_t end = paragraph.find(' ', start);
      if (end == std::string::npos)
        end = paragraph.size();
      const std::string word = paragraph.substr(start, end - start);
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && Width(longer) > maxWidth) {
        out.push_back(line);
        line = word;
      } else {
        line = longer;
      }
      start = end + 1;
    }
    out.push_back(line);
  }
  return out;
}

// Tries whole scales from the requested size downwards and stops at the first that fits. Scale 1
// is returned even when the text is still too large, so callers may get a Fit bigger than the box.
PixelFont::Fit PixelFont::FitIn(std::string_view utf8, float fontPx, float boxW, float boxH) const {
  const int asked = std::max(1, static_cast<int>(std::lround(fontPx / kRows)));
  Fit fit;
  for (int scale = asked; scale >= 1; --scale) {
    fit.scale = scale;
    const int roomLines =
        std::max(1, static_cast<int>(std::floor(boxH / static_cast<float>(kLineHeight * scale))));
    // With room for one line, wrapping could only add lines that do not fit, so the text keeps its
    // own breaks and relies on a smaller scale.
    fit.lines =
        roomLines > 1 ? Wrap(utf8, static_cast<int>(std::floor(boxW / scale))) : Paragraphs(utf8);
    int widest = 0;
    for (const std::string& l : fit.lines)
      widest = std::max(widest, Width(l));
    fit.width = widest * scale;
    fit.height = static_cast<int>(fit.lines.size()) * kLineHeight * scale;
    if (fit.width <= boxW && fit.height <= boxH)
      break;
  }
  return fit;
}

// Expects a Fit from FitIn: the scale must not be 0, and the sizes divide back exactly because
// they were multiplied by it. Align 0 is left, 1 is centred and other values are right.
Image PixelFont::Render(const Fit& fit, int align) const {
  const int s = fit.scale;
  const int w = fit.width / s, h = fit.height / s;
  // 0 empty, 1 outline, 2 ink, in font pixels; then scaled up.
  std::vector<uint8_t> mask(static_cast<size_t>(w * h), 0);
  auto at = [&](int x, int y) -> uint8_t& { return mask[static_cast<size_t>(y * w + x)]; };
  for (size_t n = 0; n < fit.lines.size(); ++n) {
    const int lineW = Width(fit.lines[n]);
    int x = align == 0 ? 0 : align == 1 ? (w - lineW) / 2 : w - lineW;
    x += kOutline;
    const int y0 = static_cast<int>(n) * kLineHeight + kOutline;
    for (char32_t c : DecodeUtf8(fit.lines[n])) {
      const Glyph& g = GlyphFor(c);
      for (int gy = 0; gy < kRows; ++gy) {
        for (int gx = 0; gx < g.width; ++gx) {
          if (!g.ink[static_cast<size_t>(gy * g.width + gx)])
            continue;
          for (int dy = -kOutline; dy <= kOutline; ++dy) {
            for (int dx = -kOutline; dx <= kOutline; ++dx) {
              const int px = x + gx + dx, py = y0 + gy + dy;
              // Taking the larger value lets ink cover a neighbour's outline but never the
              // reverse, whatever order the pixels are drawn in.
              if (px >= 0 && py >= 0 && px < w && py < h)
                at(px, py) = std::max<uint8_t>(at(px, py), dx == 0 && dy == 0 ? 2 : 1);
            }
          }
        }
      }
      x += g.width + kGap;
    }
  }
  Image img;
  img.width = w * s;
  img.height = h * s;
  img.rgba.assign(static_cast<size_t>(img.width * img.height), 0);
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      // Integer division repeats each font pixel as a square block: at scale 3, output columns 3
      // to 5 read mask column 1.
      const uint8_t m = at(x / s, y / s);
      img.rgba[static_cast<size_t>(y * img.width + x)] = m == 2 ? kInk : m == 1 ? kOutlineInk : 0;
    }
  }
  return img;
}

}  // namespace engine
