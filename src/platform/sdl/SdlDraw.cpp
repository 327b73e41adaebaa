// Drawing one sprite, one text and one canvas element.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/SdlInternal.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

// Sprites drawn larger than this keep the renderer's own scaling rather than a cached copy.
constexpr int kMaxScaledPixels = 512 * 512;

}  // namespace

void SdlSession::DrawText(std::string_view text, float fontSize, const UiRect& rect, int align,
                          Color color) {
  if (text.empty())
    return;
  int pw = 0, ph = 0;
  if (SDL_Texture* t = PixelText(text, fontSize, rect, align, pw, ph)) {
    // Whole screen pixels, so every font pixel keeps its size.
    const SDL_Rect dst{static_cast<int>(std::lround(rect.x + (rect.w - pw) * 0.5f)),
                       static_cast<int>(std::lround(rect.y + (rect.h - ph) * 0.5f)), pw, ph};
    SDL_Rect at = dst;
    if (align == static_cast<int>(UiAlign::Left))
      at.x = static_cast<int>(std::lround(rect.x));
    if (align == static_cast<int>(UiAlign::Right))
      at.x = static_cast<int>(std::lround(rect.x + rect.w)) - pw;
    SDL_SetTextureColorMod(t, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(t, Channel(color.a));
    SDL_RenderCopy(renderer_, t, nullptr, &at);
    return;
  }
  // Sizes are rounded to even pixels so a resized window opens a handful of fonts, not hundreds.
  const int px = std::max(2, 2 * static_cast<int>(std::lround(fontSize / 2)));
  SDL_Texture* t = TextTexture(text, px);
  if (!t)
    return;
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  float x = rect.x;
  if (align == static_cast<int>(UiAlign::Centre))
    x = rect.x + (rect.w - w) * 0.5f;
  if (align == static_cast<int>(UiAlign::Right))
    x = rect.x + rect.w - w;
  const SDL_FRect dst{x, rect.y + (rect.h - h) * 0.5f, static_cast<float>(w),
                      static_cast<float>(h)};
  SDL_SetTextureColorMod(t, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(t, Channel(color.a));
  SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

void SdlSession::DrawSprite(const SpriteDraw& s, Vec2 screenPos, float pixelsPerUnit, Vec2) {
  const ArtTexture* a = Art(s.image);
  if (!a)
    return;
  const float sx = std::fabs(s.scale.x), sy = std::fabs(s.scale.y);
  const float texel = pixelsPerUnit / a->pixelsPerUnit;
  const bool flipX = s.flipX != (s.scale.x < 0);
  const bool flipY = s.flipY != (s.scale.y < 0);
  const float pivotX = (flipX ? a->width - a->pivotX : a->pivotX) * texel * sx;
  const float pivotY = (flipY ? a->height - a->pivotY : a->pivotY) * texel * sy;
  const SDL_FRect dst{screenPos.x - pivotX, screenPos.y - pivotY, a->width * texel * sx,
                      a->height * texel * sy};
  const SDL_FPoint centre{pivotX, pivotY};
  // Mirroring uses the pre-flipped texture: the software renderer's rotating copy is far slower
  // than a plain one, so it is kept for sprites that really turn or stand upside down.
  SDL_Texture* tex = flipX && a->mirrored ? a->mirrored : a->texture;
  SDL_SetTextureColorMod(tex, Channel(s.color.r), Channel(s.color.g), Channel(s.color.b));
  SDL_SetTextureAlphaMod(tex, Channel(s.color.a));
  const float turn = std::fmod(s.rotation, 360.0f);
  bool drawn = false;
  if (turn == 0 && !flipY) {
    // An unscaled copy takes the blitter's fast path; scaling is done once per size instead.
    const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
    if (SDL_Texture* sized = w * h <= kMaxScaledPixels ? Scaled(*a, flipX, w, h) : nullptr) {
      SDL_SetTextureColorMod(sized, Channel(s.color.r), Channel(s.color.g), Channel(s.color.b));
      SDL_SetTextureAlphaMod(sized, Channel(s.color.a));
      const SDL_Rect at{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                        w, h};
      SDL_RenderCopy(renderer_, sized, nullptr, &at);
    } else {
      SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    }
    drawn = true;
  }
  int flip = flipY ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  if (flipX && !a->mirrored)
    flip |= SDL_FLIP_HORIZONTAL;
  // The world turns counter-clockwise; SDL turns clockwise on a y-down screen.
  if (!drawn) {
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -s.rotation, &centre,
                      static_cast<SDL_RendererFlip>(flip));
  }
  // A hit's flash: the same shape in white over the art, as strong as the flash.
  if (s.flash > 0) {
    if (SDL_Texture* white = Silhouette(*a)) {
      SDL_SetTextureAlphaMod(white, Channel(std::min(s.flash, 1.0f) * s.color.a));
      const int mirror = flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
      SDL_RenderCopyExF(renderer_, white, nullptr, &dst, -s.rotation, &centre,
                        static_cast<SDL_RendererFlip>((flipY ? SDL_FLIP_VERTICAL : 0) | mirror));
    }
  }
}

// At a whole art scale the art keeps its pixels: drawn at that size centred in the rectangle, or,
// as a frame, with its corners at that size and its edges and middle stretched between them.
void SdlSession::DrawArt(const ArtTexture& a, const UiDrawItem& item, const UiRect& rect, Color c) {
  SDL_SetTextureColorMod(a.texture, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(a.texture, Channel(c.a));
  const float k = item.artScale;
  if (k <= 0) {
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderCopyF(renderer_, a.texture, nullptr, &r);
    return;
  }
  const int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
  const int x1 = static_cast<int>(std::lround(rect.x + rect.w));
  const int y1 = static_cast<int>(std::lround(rect.y + rect.h));
  const int n = std::min({item.slice, a.width / 2, a.height / 2});
  if (n <= 0) {
    UiDrawItem placed = item;
    placed.rect = rect;
    const UiRect d = WholeArtRect(placed, a.width, a.height);
    const SDL_Rect at{static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w),
                      static_cast<int>(d.h)};
    SDL_RenderCopy(renderer_, a.texture, nullptr, &at);
    return;
  }
  const int e = static_cast<int>(n * k);
  const int srcX[4] = {0, n, a.width - n, a.width};
  const int srcY[4] = {0, n, a.height - n, a.height};
  const int dstX[4] = {x0, x0 + e, std::max(x0 + e, x1 - e), std::max(x0 + e, x1 - e) + e};
  const int dstY[4] = {y0, y0 + e, std::max(y0 + e, y1 - e), std::max(y0 + e, y1 - e) + e};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const SDL_Rect src{srcX[i], srcY[j], srcX[i + 1] - srcX[i], srcY[j + 1] - srcY[j]};
      const SDL_Rect dst{dstX[i], dstY[j], dstX[i + 1] - dstX[i], dstY[j + 1] - dstY[j]};
      if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0)
        SDL_RenderCopy(renderer_, a.texture, &src, &dst);
    }
  }
}

void SdlSession::DrawUiItem(const UiDrawItem& item) {
  const SDL_FRect r{item.rect.x, item.rect.y, item.rect.w, item.rect.h};
  auto fill = [&](const SDL_FRect& rect, Color c) {
    if (c.a <= 0)
      return;
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_RenderFillRectF(renderer_, &rect);
  };
  auto image = [&](std::string_view name, const SDL_FRect& rect, Color c) {
    const ArtTexture* a = Art(name);
    if (!a) {
      fill(rect, c);
      return;
    }
    DrawArt(*a, item, {rect.x, rect.y, rect.w, rect.h}, c);
  };
  switch (item.kind) {
    case UiKind::Text:
      DrawText(item.text, item.fontSize, item.rect, static_cast<int>(item.align), item.color);
      break;
    case UiKind::Joystick: {
      image(item.image, r, item.color);
      const SDL_FRect t{item.thumb.x, item.thumb.y, item.thumb.w, item.thumb.h};
      image(item.thumbImage, t, Color{1, 1, 1, item.color.a});
      break;
    }
    default:
      if (item.image.empty()) {
        fill(r, item.color);
      } else {
        image(item.image, r, item.color);
      }
      break;
  }
}

}  // namespace engine
