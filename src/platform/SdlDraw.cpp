/*
 * Draws sprites, text and UI items through an SDL renderer, with caches for the textures. LoadArt
 * fills art_, where Art looks images up by name; text and resized sprites are rendered on first
 * use and stamped with the frame number on every reuse. One texture serves many draws, so colour
 * and alpha modulation are set before each copy, or the previous draw's tint would carry over.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <vector>

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/PixelArt.h"
#include "platform/SdlInternal.h"
#include "platform/Ui.h"

namespace engine {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Sprites drawn larger than this keep the renderer's own scaling rather than a cached copy.
constexpr int kMaxScaledPixels = 512 * 512;

// ARGB8888 is the window's own layout: the software renderer has fast blitters for it, while
// other layouts fall back to a per-pixel generic path many times slower.
std::vector<uint32_t> ToArgb(const engine::Image& image) {
  std::vector<uint32_t> argb(image.rgba.size());
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint32_t p = image.rgba[i];
    // Moves alpha from the lowest byte to the highest: 0x112233FF becomes 0x00112233 | 0xFF000000,
    // that is 0xFF112233.
    argb[i] = (p >> 8) | (p << 24);
  }
  return argb;
}

SDL_Texture* UploadArgb(SDL_Renderer* renderer, const uint32_t* argb, int w, int h) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t)
    return nullptr;
  // The pitch is in bytes, four per pixel with no padding between rows. SDL copies the pixels, so
  // the caller's buffer can go away afterwards.
  SDL_UpdateTexture(t, nullptr, argb, w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

SDL_Texture* Upload(SDL_Renderer* renderer, const engine::Image& image) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     image.width, image.height);
  if (!t)
    return nullptr;
  const std::vector<uint32_t> argb = ToArgb(image);
  SDL_UpdateTexture(t, nullptr, argb.data(), image.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

engine::Image Mirror(const engine::Image& image) {
  engine::Image m = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // In an image 4 wide, column 0 takes column 3 and column 1 takes column 2. Reading from the
      // source and not from the copy matters, as the left half of the copy is already overwritten.
      m.rgba[static_cast<size_t>(y * image.width + x)] = image.At(image.width - 1 - x, y);
    }
  }
  return m;
}

}  // namespace

void SdlSession::LoadArt() {
  const engine::ArtLibrary library = engine::LoadArtDirectory(std::string(CAZA_DATA_DIR) + "/art");
  for (const std::string& error : library.errors)
    LogError("art: ", error);
  for (const auto& [name, sprite] : library.sprites) {
    for (size_t i = 0; i < sprite.frames.size(); ++i) {
      const engine::ArtFrame& frame = sprite.frames[i];
      ArtTexture a{Upload(renderer_, frame.image),
                   Upload(renderer_, Mirror(frame.image)),
                   frame.image.width,
                   frame.image.height,
                   static_cast<float>(sprite.pixelsPerUnit),
                   sprite.pivotX,
                   sprite.pivotY,
                   nullptr};
      // Just the plain texture is required. If the mirrored one failed it stays null, and
      // DrawSprite lets SDL do the horizontal flip.
      if (!a.texture) {
        LogError("art: cannot make a texture for ", name, ": ", SDL_GetError());
        continue;
      }
      // These pixels stay in memory because Scaled resamples them on the CPU; it also uses their
      // address as part of its cache key.
      a.argb = std::make_shared<const std::vector<uint32_t>>(ToArgb(frame.image));
      // The first frame is stored twice, under "name/frame" and under "name" alone. Both entries
      // hold the same texture pointers, so code that frees them must do so once per texture, not
      // once per entry.
      art_[name + "/" + frame.name] = a;
      if (i == 0)
        art_[name] = a;
    }
  }
  LogInfo("art: ", art_.size(), " textures");
}

const ArtTexture* SdlSession::Art(std::string_view image) const {
  auto it = art_.find(image);
  if (it != art_.end())
    return &it->second;
  // The insertion succeeds just the first time a name is seen, so a missing image warns once
  // instead of on every frame. An empty name gives no warning.
  if (!image.empty() && missingArt_.emplace(image).second)
    LogWarn("no art named ", image, "; drawn as a plain shape");
  return nullptr;
}

TTF_Font* SdlSession::Font(int pixelSize) {
  if (!ttfReady_)
    return nullptr;
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end())
    return it->second;
  TTF_Font* f = TTF_OpenFont(kFontPath, pixelSize);
  if (!f)
    f = TTF_OpenFont(kFallbackFontPath, pixelSize);
  if (!f)
    LogError("cannot open the DejaVu font: ", TTF_GetError());
  // A failed open is stored as null too, so the error is logged once per size and the files are
  // not tried again on each draw.
  fonts_[pixelSize] = f;
  return f;
}

SDL_Texture* SdlSession::TextTexture(std::string_view text, int pixelSize) {
  // The size comes first and ends at the first colon, so text that contains colons cannot collide
  // with another size's entry: "24:1:30" is always "1:30" at 24.
  std::string key = std::to_string(pixelSize) + ":" + std::string(text);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastFrame = world_.FrameCount();
    return it->second.texture;
  }
  TTF_Font* font = Font(pixelSize);
  if (!font)
    return nullptr;
  // Text is rendered in white so that colour modulation can turn it into any colour; one cached
  // texture then serves all of them.
  SDL_Surface* s =
      TTF_RenderUTF8_Blended(font, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
  if (!s)
    return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  const int w = s->w, h = s->h;
  SDL_FreeSurface(s);
  if (!t)
    return nullptr;
  texts_.emplace(std::move(key), CachedText{t, w, h, world_.FrameCount()});
  return t;
}

SDL_Texture* SdlSession::Scaled(const ArtTexture& art, bool mirrored, int w, int h) {
  if (w <= 0 || h <= 0 || !art.argb)
    return nullptr;
  // The source pixels' address stands for the image, so both names of a first frame share one
  // scaled copy. Tint is left out because it is applied at draw time.
  const auto key = std::make_tuple(static_cast<const void*>(art.argb.get()), w, h, mirrored);
  auto it = scaled_.find(key);
  if (it != scaled_.end()) {
    it->second.lastFrame = world_.FrameCount();
    return it->second.texture;
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    // Nearest-pixel sampling by integer division: stretching 2 rows to 4 gives source rows 0, 0,
    // 1, 1. The result stays below art.height because y is below h.
    const int sy = y * art.height / h;
    for (int x = 0; x < w; ++x) {
      int sx = x * art.width / w;
      if (mirrored)
        sx = art.width - 1 - sx;
      pixels[static_cast<size_t>(y * w + x)] =
          (*art.argb)[static_cast<size_t>(sy * art.width + sx)];
    }
  }
  SDL_Texture* t = UploadArgb(renderer_, pixels.data(), w, h);
  if (t)
    scaled_.emplace(key, CachedScaled{t, world_.FrameCount()});
  return t;
}

void SdlSession::DrawText(std::string_view text, float fontSize, const UiRect& rect, int align,
                          Color color) {
  if (text.empty())
    return;
  // Sizes are rounded to even pixels so a resized window opens a handful of fonts, not hundreds.
  const int px = std::max(2, 2 * static_cast<int>(std::lround(fontSize / 2)));
  // A font size of 17 gives 2 * lround(8.5) = 18, and sizes that would round to 0 are held at 2.
  SDL_Texture* t = TextTexture(text, px);
  if (!t)
    return;
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  // Left is the default. For text 40 wide in a rectangle 100 wide, centring adds 30 and right
  // alignment adds 60; vertically the text is centred in every case.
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
  // Screen pixels per art pixel: 64 screen pixels per unit with art of 16 pixels per unit gives 4.
  const float texel = pixelsPerUnit / a->pixelsPerUnit;
  // A negative scale is itself a mirror, so together with the flag the two cancel out. The size
  // uses the absolute scale, since the sign is spent here.
  const bool flipX = s.flipX != (s.scale.x < 0);
  const bool flipY = s.flipY != (s.scale.y < 0);
  // Flipping moves the pivot to the other side: in art 16 wide, a pivot at 4 lies at 12 once
  // mirrored. Without this the sprite would jump sideways when it turns round.
  const float pivotX = (flipX ? a->width - a->pivotX : a->pivotX) * texel * sx;
  const float pivotY = (flipY ? a->height - a->pivotY : a->pivotY) * texel * sy;
  const SDL_FRect dst{screenPos.x - pivotX, screenPos.y - pivotY, a->width * texel * sx,
                      a->height * texel * sy};
  // Relative to dst, as SDL expects, so the sprite turns about the point that lands on screenPos.
  const SDL_FPoint centre{pivotX, pivotY};
  // Mirroring uses the pre-flipped texture: the software renderer's rotating copy is far slower
  // than a plain one, so it is kept for sprites that really turn or stand upside down.
  SDL_Texture* tex = flipX && a->mirrored ? a->mirrored : a->texture;
  SDL_SetTextureColorMod(tex, Channel(s.color.r), Channel(s.color.g), Channel(s.color.b));
  SDL_SetTextureAlphaMod(tex, Channel(s.color.a));
  // Whole turns reduce to 0, so a sprite at 720 degrees still takes the fast path.
  const float turn = std::fmod(s.rotation, 360.0f);
  if (turn == 0 && !flipY) {
    // An unscaled copy takes the blitter's fast path; scaling is done once per size instead.
    const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
    // The limit is 262144 pixels. Larger sprites, sizes that round to 0 and a failed scaled copy
    // all drop to the renderer's own scaling below.
    if (SDL_Texture* sized = w * h <= kMaxScaledPixels ? Scaled(*a, flipX, w, h) : nullptr) {
      // The scaled copy is a separate texture, so the tint set on tex does not reach it.
      SDL_SetTextureColorMod(sized, Channel(s.color.r), Channel(s.color.g), Channel(s.color.b));
      SDL_SetTextureAlphaMod(sized, Channel(s.color.a));
      const SDL_Rect at{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                        w, h};
      SDL_RenderCopy(renderer_, sized, nullptr, &at);
      return;
    }
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    return;
  }
  int flip = flipY ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  // The pre-flipped texture is already mirrored; asking SDL to flip it as well would undo that.
  if (flipX && !a->mirrored)
    flip |= SDL_FLIP_HORIZONTAL;
  // The world turns counter-clockwise; SDL turns clockwise on a y-down screen.
  SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -s.rotation, &centre,
                    static_cast<SDL_RendererFlip>(flip));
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
    // Without art the rectangle is filled with the tint, so the item keeps its place and size on
    // screen.
    if (!a) {
      fill(rect, c);
      return;
    }
    SDL_SetTextureColorMod(a->texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(a->texture, Channel(c.a));
    SDL_RenderCopyF(renderer_, a->texture, nullptr, &rect);
  };
  switch (item.kind) {
    case UiKind::Text:
      DrawText(item.text, item.fontSize, item.rect, static_cast<int>(item.align), item.color);
      break;
    case UiKind::Joystick: {
      image(item.image, r, item.color);
      const SDL_FRect t{item.thumb.x, item.thumb.y, item.thumb.w, item.thumb.h};
      // The thumb keeps its art's own colours but takes the item's alpha, so stick and base fade
      // together.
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
