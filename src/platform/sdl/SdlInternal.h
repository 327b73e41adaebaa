#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/assets/PixelFont.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiElement.h"

namespace engine {

class Camera;
class TileLayer;
class Ui;

/// Channel of a colour as the renderer takes it.
inline Uint8 Channel(float v) {
  return static_cast<Uint8>(!(v > 0) ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f);
}

/// One piece of art as a texture, with how it sits in the world.
struct ArtTexture {
  SDL_Texture* texture = nullptr;
  SDL_Texture* mirrored = nullptr;  ///< Flipped left to right, so facing left costs a plain copy.
  int width = 0, height = 0;
  float pixelsPerUnit = 16;
  float pivotX = 0, pivotY = 0;                       ///< Pixels from the top-left corner.
  std::shared_ptr<const std::vector<uint32_t>> argb;  ///< The pixels, for scaled copies.
};

/// Everything the window keeps between frames: textures, fonts, input state, suspension.
class SdlSession {
 public:
  SdlSession(World& world, SDL_Window* window, SDL_Renderer* renderer);
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession();

  /// Handles every pending event: pointers and keys become UI input for the next frame.
  void PumpEvents();
  /// Unfocused or minimised: the game steps no frames.
  bool Suspended() const { return minimised_ || !focused_; }
  bool CloseRequested() const { return closeRequested_; }
  /// Draws the world through the main camera, then the canvases.
  void Draw();
  /// Told when the game goes to the background (true) and comes back (false).
  std::function<void(bool suspended)> onSuspend;

 private:
  // Drawing (SdlDraw.cpp)
  void LoadArt();
  const ArtTexture* Art(std::string_view image) const;
  void DrawSprite(const SpriteDraw& s, Vec2 centre, float pixelsPerUnit, Vec2 screen);
  // Tile layers (SdlTiles.cpp): the cells in view, through `camera` (none: centred on 0, 0).
  void DrawTiles(const TileLayer& layer, const Camera* camera, Vec2 screen, double time,
                 float pixelsPerUnit);
  void DrawUiItem(const UiDrawItem& item);
  void DrawText(std::string_view text, float fontSize, const UiRect& rect, int align, Color color);
  /// The pixel font's picture of a text in its box; null when the font is not loaded.
  SDL_Texture* PixelText(std::string_view text, float fontSize, const UiRect& rect, int align,
                         int& w, int& h);
  void DrawArt(const ArtTexture& art, const UiDrawItem& item, const UiRect& rect, Color c);
  TTF_Font* Font(int pixelSize);
  SDL_Texture* TextTexture(std::string_view text, int pixelSize);

  // The scene (SdlScene.cpp): world drawing in sorting order, then the canvases.
  void EvictUnused();

  // Input (SdlInput.cpp)
  void HandleEvent(const SDL_Event& e);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandlePad(const SDL_Event& e);
  /// The pad's stick goes back to the centre with the pad.
  void PadRemoved();
  /// A pointer id of its own for each finger of each touch device, fresh at every touch.
  int64_t FingerPointer(SDL_TouchID touch, SDL_FingerID finger, bool down);
  static constexpr int64_t kFirstFingerPointer = 1000;
  void SetSuspended(bool minimised, bool focused);
  Vec2 ToScreen(float windowX, float windowY) const;
  Ui& GetUi();

  World& world_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::map<std::string, ArtTexture, std::less<>> art_;
  mutable std::set<std::string, std::less<>> missingArt_;  // named once each in the log
  SDL_Texture* Scaled(const ArtTexture& art, bool mirrored, int w, int h);
  /// The art's shape in plain white, made on first use and kept with the art.
  SDL_Texture* Silhouette(const ArtTexture& art);
  std::map<const void*, SDL_Texture*> silhouettes_;
  std::map<int, TTF_Font*> fonts_;
  struct CachedScaled {
    SDL_Texture* texture;
    uint64_t lastFrame;
  };
  std::map<std::tuple<const void*, int, int, bool>, CachedScaled> scaled_;
  struct CachedText {
    SDL_Texture* texture;
    int w, h;
    uint64_t lastFrame;
  };
  std::map<std::string, CachedText, std::less<>> texts_;
  bool ttfReady_ = false;
  PixelFont font_;
  std::set<char32_t> missingGlyphs_;  // named once each in the log
  bool focused_ = true, minimised_ = false, closeRequested_ = false;
  bool drawn_ = false;  // a frame was drawn: the window is set up and shows
  Vec2 padStick_;
  SDL_GameController* pad_ = nullptr;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int64_t> fingers_;
  int64_t nextFinger_ = kFirstFingerPointer;
};

}  // namespace engine
