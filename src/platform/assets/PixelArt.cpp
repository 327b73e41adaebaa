/*
 * Decodes an art text into a sprite whose frames share one size. ParseArt sends lines without a
 * space or tab to AddRow and the others to the directive parsers. Rows collect in a
 * FrameInProgress until the next frame line or the end of the text, when CloseFrame checks it and
 * moves it into the sprite. The first error ends the parse and leaves the caller's sprite
 * untouched.
 */
#include "platform/assets/PixelArt.h"

#include <algorithm>

#include "platform/assets/TextScan.h"

namespace engine {
namespace {

struct ArtLimits {
  static constexpr int maxSide = 256;
  static constexpr int maxFrames = 64;
  static constexpr int defaultPixelsPerUnit = 16;
  static constexpr float defaultFrameSeconds = 0.1f;
  static constexpr char transparent = '.';
};

ArtError Fail(int line, std::string reason) {
  return ArtError{false, line, std::move(reason)};
}

// Pixel rows of the frame being read; the frame's size is checked when it closes.
struct FrameInProgress {
  int startLine = 0;
  ArtFrame frame;
};

// The first frame closed sets the size for the rest. The frame is moved out on success, so `open`
// must be assigned afresh before it takes more rows.
ArtError CloseFrame(FrameInProgress& open, ArtSprite& sprite) {
  Image& image = open.frame.image;
  if (image.height == 0)
    return Fail(open.startLine, "frame " + Quote(open.frame.name) + " has no pixel rows");
  if (!sprite.frames.empty()) {
    const Image& first = sprite.frames.front().image;
    if (image.width != first.width || image.height != first.height) {
      return Fail(open.startLine,
                  "frame " + Quote(open.frame.name) + " is " + std::to_string(image.width) + "x" +
                      std::to_string(image.height) + ", expected " + std::to_string(first.width) +
                      "x" + std::to_string(first.height) + " like the first frame");
    }
  }
  sprite.frames.push_back(std::move(open.frame));
  return {};
}

// The first row, recognised by a height of 0, fixes the width. Width and height are updated only
// after the whole row has decoded; a bad character leaves pixels behind, but ParseArt then drops
// the sprite.
ArtError AddRow(const TextLine& line, const Palette& palette, FrameInProgress& open) {
  Image& image = open.frame.image;
  int width = static_cast<int>(line.text.size());
  if (width > ArtLimits::maxSide)
    return Fail(line.number, "row is wider than " + std::to_string(ArtLimits::maxSide));
  if (image.height > 0 && width != image.width) {
    return Fail(line.number, "row is " + std::to_string(width) + " pixels wide, expected " +
                                 std::to_string(image.width) + " (ragged rows)");
  }
  if (image.height >= ArtLimits::maxSide) {
    return Fail(line.number, "frame is taller than " + std::to_string(ArtLimits::maxSide));
  }
  for (int x = 0; x < width; ++x) {
    char c = line.text[static_cast<size_t>(x)];
    // Plain char may be signed, so a byte above 127 could become a negative index. As unsigned it
    // fails the size test below and is reported as unknown.
    auto index = static_cast<unsigned char>(c);
    // Tested before the palette, so a table entry for '.' could not change its meaning.
    if (c == ArtLimits::transparent) {
      image.rgba.push_back(0);
    } else if (index < palette.defined.size() && palette.defined[index]) {
      image.rgba.push_back(palette.colour[index]);
    } else {
      return Fail(line.number, "unknown palette character " + QuoteChar(c) + " at column " +
                                   std::to_string(x + 1));
    }
  }
  image.width = width;
  ++image.height;
  return {};
}

// Looks only at frames already in the sprite for duplicates and for the limit, so the previous
// frame has to be closed before this is called.
ArtError ParseFrameLine(const TextLine& line, const std::vector<std::string_view>& words,
                        const ArtSprite& sprite, FrameInProgress& open) {
  if (words.size() < 2 || words.size() > 3)
    return Fail(line.number, "expected 'frame <name> [seconds]'");
  std::string name(words[1]);
  bool duplicate = std::any_of(sprite.frames.begin(), sprite.frames.end(),
                               [&](const ArtFrame& f) { return f.name == name; });
  if (duplicate)
    return Fail(line.number, "frame " + Quote(name) + " appears twice");
  if (static_cast<int>(sprite.frames.size()) >= ArtLimits::maxFrames) {
    return Fail(line.number, "more than " + std::to_string(ArtLimits::maxFrames) + " frames");
  }
  float seconds = ArtLimits::defaultFrameSeconds;
  if (words.size() == 3) {
    auto value = ParseFloat(words[2]);
    if (!value || *value <= 0.0f)
      return Fail(line.number, "frame time must be a positive number of seconds");
    seconds = *value;
  }
  // Replaces the whole object, which gives the new frame an empty image with height 0, as AddRow
  // expects for a first row.
  open = FrameInProgress{line.number, ArtFrame{name, seconds, Image{}}};
  return {};
}

// Anything other than "ppu" is treated as a pivot, so the caller must pass only those two
// directives.
ArtError ParseSetting(const TextLine& line, const std::vector<std::string_view>& words,
                      ArtSprite& sprite, bool& pivotSet) {
  if (words[0] == "ppu") {
    // The word count is tested before the value is read, so a missing value and a malformed one
    // end in the same message.
    auto value = words.size() == 2 ? ParseInt(words[1]) : std::nullopt;
    if (!value || *value <= 0)
      return Fail(line.number, "expected 'ppu <positive whole number>'");
    sprite.pixelsPerUnit = *value;
    return {};
  }
  auto x = words.size() == 3 ? ParseFloat(words[1]) : std::nullopt;
  auto y = words.size() == 3 ? ParseFloat(words[2]) : std::nullopt;
  if (!x || !y)
    return Fail(line.number, "expected 'pivot <x> <y>' in pixels");
  sprite.pivotX = *x;
  sprite.pivotY = *y;
  // Records that a pivot was given, since an explicit "pivot 0 0" looks just like the initial
  // values.
  pivotSet = true;
  return {};
}

}  // namespace

uint32_t Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height)
    return 0;
  // Rows lie one after another: in an image 4 pixels wide, (1, 2) is element 2 * 4 + 1 = 9.
  return rgba[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

const ArtFrame* ArtSprite::Find(std::string_view frameName) const {
  for (const ArtFrame& frame : frames) {
    if (frame.name == frameName)
      return &frame;
  }
  return nullptr;
}

ArtError ParseArt(std::string_view text, std::string_view spriteName, const Palette& base,
                  ArtSprite& out) {
  // Colour lines change this copy, so one file's colours do not leak into `base`. They take effect
  // from their line onwards; rows above are already decoded.
  Palette palette = base;
  ArtSprite sprite;
  sprite.name = std::string(spriteName);
  sprite.pixelsPerUnit = ArtLimits::defaultPixelsPerUnit;
  bool pivotSet = false;
  bool frameOpen = false;
  FrameInProgress open;
  auto lines = SplitLines(text);
  for (const TextLine& line : lines) {
    if (IsBlankOrComment(line.text))
      continue;
    // Pixel rows never hold spaces, so any line with a word break is a directive.
    const bool bareDirective =
        line.text == "colour" || line.text == "frame" || line.text == "ppu" || line.text == "pivot";
    // A lone directive word has no space and would otherwise be read as a pixel row.
    if (bareDirective)
      return Fail(line.number, Quote(line.text) + " is missing its values");
    if (line.text.find_first_of(" \t") == std::string_view::npos) {
      if (!frameOpen)
        return Fail(line.number, "pixel row outside a frame (add 'frame <name>' above it)");
      if (ArtError error = AddRow(line, palette, open); !error.ok)
        return error;
      continue;
    }
    auto words = SplitWords(line.text);
    ArtError error;
    if (words[0] == "colour") {
      error = ParseColourLine(line.text, line.number, palette);
    } else if (words[0] == "ppu" || words[0] == "pivot") {
      error = ParseSetting(line, words, sprite, pivotSet);
    } else if (words[0] == "frame") {
      // The order matters: closing first lets the name check see the previous frame. If closing
      // fails, the new line is not parsed and that error is returned below.
      if (frameOpen)
        error = CloseFrame(open, sprite);
      if (error.ok)
        error = ParseFrameLine(line, words, sprite, open);
      frameOpen = error.ok;
    } else {
      error = Fail(line.number, "unknown directive " + Quote(words[0]));
    }
    if (!error.ok)
      return error;
  }
  // No frame line follows the last frame, so it is closed here.
  if (frameOpen) {
    if (ArtError error = CloseFrame(open, sprite); !error.ok)
      return error;
  }
  if (sprite.frames.empty())
    return Fail(0, "no frames");
  // The default is the centre of the first frame, which the check above guarantees to exist. A 5
  // by 8 frame gets 2.5 and 4.
  if (!pivotSet) {
    sprite.pivotX = static_cast<float>(sprite.frames.front().image.width) / 2.0f;
    sprite.pivotY = static_cast<float>(sprite.frames.front().image.height) / 2.0f;
  }
  out = std::move(sprite);
  return {};
}

}  // namespace engine
