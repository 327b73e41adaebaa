// Textures: the art decoded at start-up, its copies at drawn sizes, and text rendered by SDL_ttf.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/assets/PixelArt.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlGameData.h"
#include "platform/sdl/SdlInternal.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// ARGB8888 is the window's own layout: the software renderer has fast blitters for it, while
// other layouts fall back to a per-pixel generic path many times slower.
std::vector<uint32_t> ToArgb(const engine::Image& image) {
  std::vector<uint32_t> argb(image.rgba.size());
  for (size_t i = 0; i < argb.size(); ++i) {
    // Source pixels hold red in the top byte and alpha in the lowest, so alpha moves to the top:
    // 0x112233ff becomes 0xff112233.
    const uint32_t p = image.rgba[i];
    argb[i] = (p >> 8) | (p << 24);
  }
  return argb;
}

// Null when SDL cannot make the texture; otherwise the caller owns it. The pitch is w * 4 because
// rows are packed at four bytes a pixel. Nearest scaling keeps pixel edges sharp if the texture is
// drawn at another size.
SDL_Texture* UploadArgb(SDL_Renderer* renderer, const uint32_t* argb, int w, int h) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t)
    return nullptr;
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

// Window managers show icons from 16 to 256 pixels; art is scaled up whole pixels to this.
constexpr int kIconPixels = 64;

// The window's icon from the first frame of `sprite`, its art pixels kept square and sharp.
void SetWindowIcon(SDL_Window* window, const engine::ArtSprite& sprite) {
  // The sprite must have at least one frame; LoadArt checks this before calling.
  const engine::Image& image = sprite.frames.front().image;
  // Whole-number scale by the longer side: 16 by 24 art gives 64 / 24 = 2, so a 32 by 48 icon. Art
  // larger than 64 stays at scale 1, and the 1 in the inner max avoids dividing by zero.
  const int scale = std::max(1, kIconPixels / std::max({image.width, image.height, 1}));
  const int w = image.width * scale, h = image.height * scale;
  std::vector<uint32_t> argb(static_cast<size_t>(w) * static_cast<size_t>(h));
  const std::vector<uint32_t> source = ToArgb(image);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      argb[static_cast<size_t>(y * w + x)] =
          source[static_cast<size_t>((y / scale) * image.width + x / scale)];
  }
  // The surface borrows argb's memory instead of copying it, so argb must outlive it.
  // SDL_SetWindowIcon takes its own copy, which is why the surface can be freed straight after.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) {
    LogWarn("no window icon: ", SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

engine::Image Mirror(const engine::Image& image) {
  engine::Image m = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      m.rgba[static_cast<size_t>(y * image.width + x)] = image.At(image.width - 1 - x, y);
    }
  }
  return m;
}

}  // namespace

// Fills art_ with each frame under "sprite/frame", and the first frame under the bare sprite name
// as well. Those two entries share the same textures, and the destructor tells them apart by the
// slash so as to destroy each texture once. A frame whose main texture fails is logged and left
// out.
void SdlSession::LoadArt() {
  const engine::ArtLibrary library = engine::LoadArtDirectory(engine::GameDataDir() + "/art");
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
      if (!a.texture) {
        LogError("art: cannot make a texture for ", name, ": ", SDL_GetError());
        continue;
      }
      // Besides feeding Scaled and Silhouette, this buffer's address is their cache key. Copies of
      // the entry share the pointer, so both names of a first frame find the same cached textures.
      a.argb = std::make_shared<const std::vector<uint32_t>>(ToArgb(frame.image));
      art_[name + "/" + frame.name] = a;
      if (i == 0)
        art_[name] = a;
    }
  }
  LogInfo("art: ", art_.size(), " textures");
  std::string error;
  // A failed load is not fatal: PixelText returns null while font_ is empty.
  if (!font_.Load(engine::GameDataDir() + "/art/font.glyphs", &error))
    LogError("pixel font: ", error, "; texts use the system font");
  const std::string& icon = Settings::Get().windowIcon;
  // An empty icon name is accepted silently, while a name with no sprite, or a sprite with no
  // frames, gets a warning.
  if (auto it = library.sprites.find(icon);
      it != library.sprites.end() && !it->second.frames.empty())
    SetWindowIcon(window_, it->second);
  else if (!icon.empty())
    LogWarn("no art named ", icon, " for the window's icon");
}

// Null for unknown art, with a warning the first time a non-empty name is missed, since emplace
// reports true just once per name. Map entries do not move, so a returned pointer holds as long as
// its entry does.
const ArtTexture* SdlSession::Art(std::string_view image) const {
  auto it = art_.find(image);
  if (it != art_.end())
    return &it->second;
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
  // A null is stored too, so a size that fails to open is logged once and not tried again on later
  // calls.
  fonts_[pixelSize] = f;
  return f;
}

// Text is rendered in white so that a colour modulation can tint the cached texture to any colour.
// The key is size and text, such as "24:Play". PixelText shares this map, but its keys begin with
// "px" and cannot match. Failures are not cached, so the next call tries again.
SDL_Texture* SdlSession::TextTexture(std::string_view text, int pixelSize) {
  std::string key = std::to_string(pixelSize) + ":" + std::string(text);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastFrame = world_.FrameCount();
    return it->second.texture;
  }
  TTF_Font* font = Font(pixelSize);
  if (!font)
    return nullptr;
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

// The key is built from the fitted scale, the alignment and the broken lines, not from the box, so
// boxes that lead to the same fit share one texture. w and h are set only when a texture is
// returned; on null the caller must not read them.
SDL_Texture* SdlSession::PixelText(std::string_view text, float fontSize, const UiRect& rect,
                                   int align, int& w, int& h) {
  if (font_.Empty())
    return nullptr;
  const PixelFont::Fit fit = font_.FitIn(text, fontSize, rect.w, rect.h);
  std::string key = "px" + std::to_string(fit.scale) + ":" + std::to_string(align) + ":";
  for (const std::string& line : fit.lines)
    key += line + "\n";
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastFrame = world_.FrameCount();
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
  }
  // Checked after a cache miss, which spares repeated draws the search for missing glyphs.
  for (char32_t c : font_.Missing(text)) {
    if (missingGlyphs_.insert(c).second) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      LogWarn("pixel font: no glyph for ", code, "; drawn as a box");
    }
  }
  const Image image = font_.Render(fit, align);
  if (image.width <= 0 || image.height <= 0)
    return nullptr;
  const std::vector<uint32_t> argb = ToArgb(image);
  SDL_Texture* t = UploadArgb(renderer_, argb.data(), image.width, image.height);
  if (!t)
    return nullptr;
  w = image.width;
  h = image.height;
  texts_.emplace(std::move(key), CachedText{t, w, h, world_.FrameCount()});
  return t;
}

SDL_Texture* SdlSession::Silhouette(const ArtTexture& art) {
  if (!art.argb)
    return nullptr;
  // The pixel buffer's address is a steady key because art_ holds the buffer through its shared
  // pointer.
  auto it = silhouettes_.find(art.argb.get());
  if (it != silhouettes_.end())
    return it->second;
  constexpr uint32_t kAlpha = 0xff000000u, kWhite = 0x00ffffffu;
  std::vector<uint32_t> pixels(*art.argb);
  // Alpha is kept, so soft edges survive: 0x80123456 becomes 0x80ffffff.
  for (uint32_t& p : pixels)
    p = (p & kAlpha) | kWhite;
  SDL_Texture* t = UploadArgb(renderer_, pixels.data(), art.width, art.height);
  // A failed upload is stored as null and not retried, which is why the destructor checks these
  // entries.
  silhouettes_.emplace(art.argb.get(), t);
  return t;
}

// Makes a nearest-pixel copy at exactly w by h, so that drawing it needs no scaling. The cache
// keeps ownership and EvictUnused may free it later, so fetch it again for each frame. Null means
// an empty size, no pixels or a failed upload; DrawTiles then falls back to the unscaled texture.
SDL_Texture* SdlSession::Scaled(const ArtTexture& art, bool mirrored, int w, int h) {
  if (w <= 0 || h <= 0 || !art.argb)
    return nullptr;
  const auto key = std::make_tuple(static_cast<const void*>(art.argb.get()), w, h, mirrored);
  auto it = scaled_.find(key);
  if (it != scaled_.end()) {
    it->second.lastFrame = world_.FrameCount();
    return it->second.texture;
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    const int sy = y * art.height / h;
    for (int x = 0; x < w; ++x) {
      // Integer division stays inside the source: 16 pixels drawn at 40 map x 39 to 39 * 16 / 40 =
      // 15, or to 0 when mirrored.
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

}  // namespace engine
