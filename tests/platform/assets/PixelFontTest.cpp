// The pixel font: its glyph source, measuring, wrapping and fitting a box, and the canvas's whole
// number of screen pixels per art pixel.
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/PixelFont.h"
#include "platform/ui/Canvas.h"

namespace engine {
namespace {

// Two glyphs: "I" one column wide, "W" three, and a two-column space.
std::string Fuente() {
  std::string t = "# test font\nglyph I\n";
  for (int r = 0; r < PixelFont::kRows; ++r)
    t += "X\n";
  t += "glyph W\n";
  for (int r = 0; r < PixelFont::kRows; ++r)
    t += r == 5 ? "XXX\n" : "X.X\n";
  t += "glyph space\n";
  for (int r = 0; r < PixelFont::kRows; ++r)
    t += "..\n";
  return t;
}

TEST(PixelFontTest, RefusesMalformedGlyphsNamingTheLine) {
  struct Caso {
    std::string texto;
    std::string linea;
  };
  const Caso casos[] = {
      {"glyph\n", "line 1"},                                      // no character
      {"glyph AB\n", "line 1"},                                   // two characters
      {"glyph A\nX\nX\n", "line 1"},                              // too few rows
      {"glyph A\nX\nXX\nX\nX\nX\nX\nX\nX\nX\nX\nX\n", "line 3"},  // a row of another width
      {"glyph A\nX\nX\nX\nX\nZ\nX\nX\nX\nX\nX\nX\n", "line 6"},   // not '.' or 'X'
  };
  for (const Caso& c : casos) {
    PixelFont f;
    std::string error;
    EXPECT_FALSE(f.Parse(c.texto, &error)) << c.texto;
    EXPECT_EQ(error.rfind(c.linea, 0), 0u) << error;
  }
  PixelFont f;
  std::string error;
  EXPECT_FALSE(f.Load("/no/such/font.glyphs", &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(PixelFontTest, MeasuresWithOutlineAndGapsAndNamesMissingCharacters) {
  PixelFont f;
  ASSERT_TRUE(f.Parse(Fuente(), nullptr));
  EXPECT_EQ(f.Width(""), 0);
  EXPECT_EQ(f.Width("I"), 1 + 2 * PixelFont::kOutline);
  EXPECT_EQ(f.Width("IW"), 1 + PixelFont::kGap + 3 + 2 * PixelFont::kOutline);
  EXPECT_EQ(f.Missing("IWI"), U"");
  // Each once, in order; a broken UTF-8 byte counts as the replacement character.
  EXPECT_EQ(f.Missing("IñWñ\xff"), U"ñ\uFFFD");
  EXPECT_EQ(DecodeUtf8("¿Sí?"), U"¿Sí?");
}

TEST(PixelFontTest, FitsABoxByWrappingThenByASmallerWholeScale) {
  PixelFont f;
  ASSERT_TRUE(f.Parse(Fuente(), nullptr));
  const int linea = PixelFont::kLineHeight;
  const int w = f.Width("WW WW");  // 3+1+3 +1+ 2 +1+ 3+1+3 + 2 = 20
  // Room at the asked scale: one line.
  PixelFont::Fit fit = f.FitIn("WW WW", 2.0f * PixelFont::kRows, 2.0f * w, 2.0f * linea);
  EXPECT_EQ(fit.scale, 2);
  EXPECT_EQ(fit.lines.size(), 1u);
  EXPECT_EQ(fit.width, 2 * w);
  // Too narrow but tall enough for two lines: wrapped at the space, same scale.
  fit = f.FitIn("WW WW", 2.0f * PixelFont::kRows, 2.0f * f.Width("WW"), 4.0f * linea);
  EXPECT_EQ(fit.scale, 2);
  EXPECT_EQ(fit.lines, (std::vector<std::string>{"WW", "WW"}));
  // Too narrow and one line tall: the next smaller scale that fits.
  fit = f.FitIn("WW WW", 3.0f * PixelFont::kRows, 2.0f * w, 2.0f * linea);
  EXPECT_EQ(fit.scale, 2);
  // Nothing fits: scale 1, overflowing.
  fit = f.FitIn("WW WW", 3.0f * PixelFont::kRows, 4, 4);
  EXPECT_EQ(fit.scale, 1);
  EXPECT_GT(fit.width, 4);
}

TEST(PixelFontTest, RendersInkInsideItsOutline) {
  PixelFont f;
  ASSERT_TRUE(f.Parse(Fuente(), nullptr));
  const PixelFont::Fit fit = f.FitIn("I", 2.0f * PixelFont::kRows, 100, 100);
  const Image img = f.Render(fit, 0);
  ASSERT_EQ(img.width, fit.width);
  ASSERT_EQ(img.height, fit.height);
  // Scale 2: the outline's two columns, then the ink's two, then the outline again.
  EXPECT_EQ(img.At(0, 4), PixelFont::kOutlineInk);
  EXPECT_EQ(img.At(2, 4), PixelFont::kInk);
  EXPECT_EQ(img.At(3, 4), PixelFont::kInk);
  EXPECT_EQ(img.At(4, 4), PixelFont::kOutlineInk);
  EXPECT_EQ(img.At(2, 0), PixelFont::kOutlineInk);  // above the ink
}

// The layout scales with the screen's height, or with its width past the narrowest ratio; one
// art pixel is the whole number of screen pixels that fits that scale, at least one.
TEST(PixelFontTest, CanvasArtScaleIsAWholeNumberOfScreenPixels) {
  Canvas c;
  c.referenceSize = {1920, 1080};
  c.artPixel = 6;
  c.narrowestAspect = 4.0f / 3;
  struct Caso {
    Vec2 pantalla;
    float escala;  // screen pixels per reference pixel
    float arte;
  };
  const Caso casos[] = {
      {{1280, 720}, 720.0f / 1080, 4}, {{2400, 1080}, 1, 6},
      {{1024, 768}, 768.0f / 1080, 4}, {{915, 412}, 412.0f / 1080, 2},
      {{640, 360}, 360.0f / 1080, 2},  {{3840, 2160}, 2, 12},
      {{412, 915}, 309.0f / 1080, 1},  {{800, 800}, 600.0f / 1080, 3},
      {{100, 100}, 75.0f / 1080, 1},
  };
  for (const Caso& k : casos) {
    EXPECT_EQ(c.ArtScaleFor(k.pantalla), k.arte) << k.pantalla.x << "x" << k.pantalla.y;
    EXPECT_FLOAT_EQ(c.ScaleFor(k.pantalla), k.escala) << k.pantalla.x << "x" << k.pantalla.y;
  }
  c.artPixel = 0;  // art stretched
  EXPECT_EQ(c.ArtScaleFor({1024, 768}), 0);
  EXPECT_FLOAT_EQ(c.ScaleFor({1024, 768}), 768.0f / 1080);
}

}  // namespace
}  // namespace engine
