// Tile layers: the cells in view, each a plain copy of its tile's art scaled once to the drawn
// size, so a floor of thousands of cells costs what the screen shows of it.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/TileLayer.h"
#include "platform/sdl/SdlInternal.h"

namespace engine {

void SdlSession::DrawTiles(const TileLayer& layer, const Camera* camera, Vec2 screen, double time,
                           float pixelsPerUnit) {
  const float cell = layer.cellSize;
  if (!(cell > 0) || layer.Width() == 0 || layer.Height() == 0 || !(pixelsPerUnit > 0))
    return;
  // Plan: find the cells the screen shows, round every cell edge to a whole pixel once (so
  // neighbours meet without gaps or overlaps), then copy each cell's tile at its rounded size.
  const Vec2 centre = camera ? camera->ViewCentre(time, screen) : Vec2{};
  auto toScreen = [&](Vec2 w) {
    return Vec2{screen.x * 0.5f + (w.x - centre.x) * pixelsPerUnit,
                screen.y * 0.5f - (w.y - centre.y) * pixelsPerUnit};
  };
  const Vec2 corner = layer.Object().Position().XY();
  const float halfW = screen.x * 0.5f / pixelsPerUnit, halfH = screen.y * 0.5f / pixelsPerUnit;
  const int x0 = std::max(0, static_cast<int>(std::floor((centre.x - halfW - corner.x) / cell)));
  const int x1 =
      std::min(layer.Width(), static_cast<int>(std::ceil((centre.x + halfW - corner.x) / cell)));
  const int y0 = std::max(0, static_cast<int>(std::floor((corner.y - centre.y - halfH) / cell)));
  const int y1 =
      std::min(layer.Height(), static_cast<int>(std::ceil((corner.y - centre.y + halfH) / cell)));
  if (x0 >= x1 || y0 >= y1)
    return;
  std::vector<int> xs, ys;
  for (int x = x0; x <= x1; ++x)
    xs.push_back(static_cast<int>(
        std::lround(toScreen({corner.x + static_cast<float>(x) * cell, corner.y}).x)));
  for (int y = y0; y <= y1; ++y)
    ys.push_back(static_cast<int>(
        std::lround(toScreen({corner.x, corner.y - static_cast<float>(y) * cell}).y)));

  std::vector<const ArtTexture*> art(layer.tiles.size(), nullptr);
  for (size_t k = 0; k < art.size(); ++k)
    art[k] = Art(layer.tiles[k]);
  // A frame draws each kind at no more than two widths and two heights: a short list beats the
  // texture cache's map lookup per cell.
  struct Sized {
    int16_t kind;
    int w, h;
    SDL_Texture* texture;
  };
  std::vector<Sized> sized;
  const Color c = layer.color;
  auto textureFor = [&](int16_t kind, int w, int h) -> SDL_Texture* {
    for (const Sized& s : sized) {
      if (s.kind == kind && s.w == w && s.h == h)
        return s.texture;
    }
    const ArtTexture& a = *art[static_cast<size_t>(kind)];
    SDL_Texture* t = Scaled(a, false, w, h);
    if (!t)
      t = a.texture;
    SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(t, Channel(c.a));
    sized.push_back({kind, w, h, t});
    return t;
  };
  for (int y = y0; y < y1; ++y) {
    const int top = ys[static_cast<size_t>(y - y0)], h = ys[static_cast<size_t>(y - y0 + 1)] - top;
    for (int x = x0; x < x1; ++x) {
      const int16_t kind = layer.At(x, y);
      if (kind < 0 || static_cast<size_t>(kind) >= art.size() || !art[static_cast<size_t>(kind)])
        continue;
      const int left = xs[static_cast<size_t>(x - x0)];
      const int w = xs[static_cast<size_t>(x - x0 + 1)] - left;
      if (w <= 0 || h <= 0)
        continue;
      const SDL_Rect at{left, top, w, h};
      SDL_RenderCopy(renderer_, textureFor(kind, w, h), nullptr, &at);
    }
  }
}

}  // namespace engine
