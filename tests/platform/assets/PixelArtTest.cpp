#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "platform/assets/PixelArt.h"

namespace engine {
namespace {

constexpr uint32_t red = 0xff0000ffu;
constexpr uint32_t halfBlue = 0x0000ff80u;

TEST(PixelArtTest, DecodesTinyGridToExactPixels) {
  const char* text =
      "# two frames, one colour with alpha\n"
      "colour R ff0000\n"
      "colour b 0000ff80\n"
      "ppu 8\n"
      "pivot 1 2.5\n"
      "frame a 0.25\n"
      "R.b\n"
      "bRR\n"
      "frame b\n"
      "...\n"
      "..R\n";
  ArtSprite sprite;
  ArtError error = ParseArt(text, "tiny", Palette{}, sprite);
  ASSERT_TRUE(error.ok) << error.line << ": " << error.reason;
  EXPECT_EQ(sprite.name, "tiny");
  EXPECT_EQ(sprite.pixelsPerUnit, 8);
  EXPECT_FLOAT_EQ(sprite.pivotX, 1.0f);
  EXPECT_FLOAT_EQ(sprite.pivotY, 2.5f);
  ASSERT_EQ(sprite.frames.size(), 2u);
  const Image& a = sprite.frames[0].image;
  EXPECT_EQ(a.width, 3);
  EXPECT_EQ(a.height, 2);
  EXPECT_EQ(a.rgba, (std::vector<uint32_t>{red, 0, halfBlue, halfBlue, red, red}));
  EXPECT_FLOAT_EQ(sprite.frames[0].seconds, 0.25f);
  EXPECT_FLOAT_EQ(sprite.frames[1].seconds, 0.1f);
  EXPECT_EQ(sprite.Find("b")->image.At(2, 1), red);
  EXPECT_EQ(sprite.Find("b")->image.At(3, 1), 0u);
  EXPECT_EQ(sprite.Find("missing"), nullptr);
}

TEST(PixelArtTest, DefaultsAndPaletteLayering) {
  Palette base;
  ASSERT_TRUE(ParsePalette("colour A 111111\ncolour B 222222\n", base).ok);
  ArtSprite sprite;
  // CRLF line ends and trailing spaces are tolerated; the file's own B overrides the shared one.
  ArtError error = ParseArt("colour B 333333ff\r\nframe only  \r\nAB\r\nBA\r\n", "s", base, sprite);
  ASSERT_TRUE(error.ok) << error.reason;
  EXPECT_EQ(sprite.pixelsPerUnit, 16);
  EXPECT_FLOAT_EQ(sprite.pivotX, 1.0f);
  EXPECT_FLOAT_EQ(sprite.pivotY, 1.0f);
  EXPECT_EQ(sprite.frames[0].image.rgba,
            (std::vector<uint32_t>{0x111111ffu, 0x333333ffu, 0x333333ffu, 0x111111ffu}));
}

struct BadArt {
  const char* text;
  int line;
  const char* reason;
};

TEST(PixelArtTest, BadInputIsReportedWithLineAndReason) {
  const BadArt cases[] = {
      {"frame a\n.Z.\n", 2, "unknown palette character 'Z' at column 2"},
      {"colour A 000000\nframe a\nAAA\nAA\n", 4, "row is 2 pixels wide, expected 3"},
      {"colour A 000000\nframe a\nAA\nframe b\nAA\nAA\n", 4, "frame 'b' is 2x2, expected 2x1"},
      {"colour A 000000\nAA\n", 2, "pixel row outside a frame"},
      {"# nothing\n", 0, "no frames"},
      {"", 0, "no frames"},
      {"frame a\nframe b\n..\n", 1, "frame 'a' has no pixel rows"},
      {"frame a\n..\nframe a\n..\n", 3, "frame 'a' appears twice"},
      {"colour . 000000\n", 1, "cannot be a palette entry"},
      {"colour # 000000\n", 1, "cannot be a palette entry"},
      {"colour AB 000000\n", 1, "expected 'colour <character>"},
      {"colour A 00000g\n", 1, "is not RRGGBB or RRGGBBAA hex"},
      {"colour A 12345\n", 1, "is not RRGGBB or RRGGBBAA hex"},
      {"ppu 0\nframe a\n.\n", 1, "expected 'ppu <positive whole number>'"},
      {"ppu 4x\nframe a\n.\n", 1, "expected 'ppu <positive whole number>'"},
      {"pivot 1\nframe a\n.\n", 1, "expected 'pivot <x> <y>'"},
      {"pivot nan 1\nframe a\n.\n", 1, "expected 'pivot <x> <y>'"},
      {"frame a -1\n.\n", 1, "frame time must be a positive number"},
      {"frame\n", 1, "'frame' is missing its values"},
      {"frame a b c\n.\n", 1, "expected 'frame <name> [seconds]'"},
      {"size 16 16\n", 1, "unknown directive 'size'"},
      {"frame a\n.\xc3\xb1\n", 2, "unknown palette character byte 0xc3 at column 2"},
  };
  for (const BadArt& bad : cases) {
    ArtSprite sprite;
    sprite.name = "untouched";
    ArtError error = ParseArt(bad.text, "bad", Palette{}, sprite);
    EXPECT_FALSE(error.ok) << bad.text;
    EXPECT_EQ(error.line, bad.line) << bad.text << " -> " << error.reason;
    EXPECT_NE(error.reason.find(bad.reason), std::string::npos)
        << bad.text << " -> " << error.reason;
    EXPECT_EQ(sprite.name, "untouched") << "a failed parse must leave the output alone";
  }
}

TEST(PixelArtTest, OversizedAndRandomInputNeverCrashes) {
  std::string wide = "frame a\n" + std::string(300, '.') + "\n";
  ArtSprite sprite;
  EXPECT_FALSE(ParseArt(wide, "wide", Palette{}, sprite).ok);
  std::string tall = "frame a\n";
  for (int i = 0; i < 300; ++i)
    tall += "..\n";
  EXPECT_FALSE(ParseArt(tall, "tall", Palette{}, sprite).ok);

  std::mt19937 random(1234);
  const std::string alphabet = "colur fame.#AK0123456789 \n\r\t-xpivt";
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    int length = static_cast<int>(random() % 80);
    for (int i = 0; i < length; ++i)
      text += alphabet[random() % alphabet.size()];
    ArtError error = ParseArt(text, "random", Palette{}, sprite);
    EXPECT_TRUE(error.ok || !error.reason.empty());
  }
}

std::string ArtDir() {
  return std::string(CAZA_DATA_DIR) + "/art";
}

TEST(PixelArtTest, EveryShippedArtFileParsesAndTheGameSpritesExist) {
  ArtLibrary library = LoadArtDirectory(ArtDir());
  for (const std::string& error : library.errors)
    ADD_FAILURE() << error;
  const std::pair<const char*, std::vector<const char*>> expected[] = {
      {"player", {"idle", "walk0", "walk1", "walk2", "walk3", "hurt", "death0", "death1"}},
      {"enemy", {"idle", "walk0", "walk1", "walk2", "walk3", "hurt", "death0", "death1", "death2"}},
      {"revolver", {"idle"}},
      {"shotgun", {"idle"}},
      {"bazooka", {"idle"}},
      {"grenade_launcher", {"idle"}},
      {"machinegun", {"idle"}},
      {"muzzle_flash", {"flash0", "flash1", "flash2"}},
      {"bullet", {"fly", "hit0", "hit1"}},
      {"pellet", {"fly", "hit0", "hit1", "fade0", "fade1"}},
      {"rocket", {"fly0", "fly1"}},
      {"grenade", {"spin0", "spin1", "blink0", "blink1"}},
      {"explosion", {"boom0", "boom1", "boom2", "boom3", "boom4"}},
      {"barrel", {"idle0", "idle1"}},
      {"coin", {"spin0", "spin1", "spin2", "spin3"}},
      {"ammo_box", {"idle"}},
      {"medkit", {"idle"}},
      {"computer", {"off", "on0", "on1"}},
      {"exclamation", {"up", "down"}},
      {"computer_icons", {"folder", "lock", "chip", "download"}},
      {"hack_progress", {"p0", "p5"}},
      {"spike", {"idle"}},
      {"floor", {"idle"}},
      {"ground", {"idle"}},
      {"wall", {"idle"}},
      {"deco_server", {"idle0", "idle1"}},
      {"deco_vent", {"idle"}},
      {"deco_cables", {"idle"}},
      {"weapon_slot", {"idle"}},
      {"lock", {"idle"}},
      {"highlight", {"on0", "on1"}},
      {"button_fire", {"idle", "pressed"}},
      {"button_knife", {"idle", "pressed"}},
      {"button_jump", {"idle", "pressed"}},
      {"icon_pause", {"idle"}},
      {"icon_play", {"idle"}},
      {"icon_sound", {"on", "muted"}},
      {"coin_icon", {"idle"}},
      {"motherboard_icon", {"idle"}},
      {"knife", {"swing0", "swing1", "swing2", "swing3"}},
      {"joystick_base", {"idle"}},
      {"joystick_thumb", {"idle"}},
  };
  for (const auto& [name, frames] : expected) {
    const ArtSprite* sprite = library.Find(name);
    ASSERT_NE(sprite, nullptr) << name;
    for (const char* frame : frames)
      EXPECT_NE(sprite->Find(frame), nullptr) << name << " lacks " << frame;
  }
}

TEST(PixelArtTest, SkinOverlayMatchesThePlayerAndIsLightEnoughToTint) {
  ArtLibrary library = LoadArtDirectory(ArtDir());
  const ArtSprite* body = library.Find("player");
  const ArtSprite* skin = library.Find("player_skin");
  ASSERT_NE(body, nullptr);
  ASSERT_NE(skin, nullptr);
  ASSERT_EQ(body->frames.size(), skin->frames.size());
  EXPECT_FLOAT_EQ(body->pivotX, skin->pivotX);
  EXPECT_FLOAT_EQ(body->pivotY, skin->pivotY);
  for (size_t i = 0; i < body->frames.size(); ++i) {
    const Image& a = body->frames[i].image;
    const Image& b = skin->frames[i].image;
    EXPECT_EQ(body->frames[i].name, skin->frames[i].name);
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    int covered = 0;
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) {
        uint32_t overlay = b.At(x, y);
        if (overlay == 0)
          continue;
        ++covered;
        EXPECT_NE(a.At(x, y), 0u) << "overlay pixel off the body at " << x << "," << y;
        auto r = overlay >> 24, g = (overlay >> 16) & 0xff, bl = (overlay >> 8) & 0xff;
        EXPECT_TRUE(r == g && g == bl && r >= 0xb0) << "overlay must be light grey or white";
      }
    }
    EXPECT_GT(covered, 0) << body->frames[i].name;
  }
}

TEST(PixelArtTest, DirectoryLoadKeepsGoodFilesAndReportsBadOnes) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "caza_pixelart_test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "palette.pal") << "colour A 102030\n";
  std::ofstream(dir / "good.txt") << "frame a\nA.\n";
  std::ofstream(dir / "bad.txt") << "frame a\nAB\n";
  std::ofstream(dir / "notes.md") << "not art\n";
  ArtLibrary library = LoadArtDirectory(dir.string());
  ASSERT_EQ(library.sprites.size(), 1u);
  EXPECT_EQ(library.Find("good")->frames[0].image.At(0, 0), 0x102030ffu);
  ASSERT_EQ(library.errors.size(), 1u);
  EXPECT_NE(library.errors[0].find("bad.txt:2: unknown palette character 'B'"), std::string::npos)
      << library.errors[0];
  fs::remove_all(dir);

  ArtLibrary missing = LoadArtDirectory((dir / "nowhere").string());
  EXPECT_TRUE(missing.sprites.empty());
  EXPECT_EQ(missing.errors.size(), 1u);
}

}  // namespace
}  // namespace engine
