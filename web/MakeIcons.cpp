// Draws the page's home-screen icons from the game's window icon art: whole pixels, centred on
// the page's colour, inside the middle of the square that a phone's rounded or circular mask
// keeps. Usage: cazaplacas_icons ART_DIR OUT_DIR RRGGBB
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "comun/Ajustes.h"
#include "platform/assets/PixelArt.h"

namespace {

constexpr int kSizes[] = {192, 512};
// A maskable icon's safe zone is the middle 80%: the art fills at most 3/4 of the side.
constexpr int kArtShareNumerator = 3, kArtShareDenominator = 4;

uint32_t BlendOver(uint32_t rgba, uint32_t background) {
  const uint32_t a = rgba & 0xff;
  auto channel = [&](int shift) {
    const uint32_t f = (rgba >> shift) & 0xff, b = (background >> shift) & 0xff;
    return ((f * a + b * (255 - a)) / 255) << shift;
  };
  return channel(24) | channel(16) | channel(8) | 0xff;
}

bool WriteIcon(const engine::Image& art, uint32_t background, int size, const std::string& path) {
  const int scale = std::max(
      1, size * kArtShareNumerator / kArtShareDenominator / std::max({art.width, art.height, 1}));
  const int left = (size - art.width * scale) / 2, top = (size - art.height * scale) / 2;
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size), background);
  for (int y = 0; y < art.height * scale; ++y) {
    for (int x = 0; x < art.width * scale; ++x) {
      uint32_t& p = pixels[static_cast<size_t>((top + y) * size + left + x)];
      p = BlendOver(art.At(x / scale, y / scale), background);
    }
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4,
                                                            SDL_PIXELFORMAT_RGBA8888);
  const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok)
    std::fprintf(stderr, "cazaplacas_icons: cannot write %s: %s\n", path.c_str(), SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: cazaplacas_icons ART_DIR OUT_DIR RRGGBB\n");
    return 2;
  }
  const engine::ArtLibrary library = engine::LoadArtDirectory(argv[1]);
  const engine::ArtSprite* icon = library.Find(caza::kAjustes.iconoDeVentana);
  if (!icon || icon->frames.empty()) {
    std::fprintf(stderr, "cazaplacas_icons: no art named %s in %s\n",
                 std::string(caza::kAjustes.iconoDeVentana).c_str(), argv[1]);
    return 1;
  }
  const uint32_t background =
      (static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 16)) << 8) | 0xff;
  for (int size : kSizes) {
    const std::string path = std::string(argv[2]) + "/icon-" + std::to_string(size) + ".png";
    if (!WriteIcon(icon->frames.front().image, background, size, path))
      return 1;
  }
  return 0;
}
