#pragma once
#include <SDL.h>

namespace engine {

class World;

/// Frame pacing: the renderer's vertical sync when it really waits for it; otherwise a deadline at
/// the game's target rate, or at the display's refresh rate when sync was asked for but the
/// renderer cannot give it (the software renderer never waits). In a browser page every wait is
/// the page's next animation frame, so the browser gets its turn between frames.
class FramePacer {
 public:
  FramePacer(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

  /// Follows the vertical-sync setting of `world`, set again by every game manager.
  void Follow(const World& world);
  /// Waits until the next frame is due.
  void Wait();
  /// Waits a while before looking again whether the game has come back from the background.
  void WaitInBackground();

 private:
  static constexpr int kFallbackRefreshRate = 60;
  static constexpr Uint32 kBackgroundPollMs = 50;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool known_ = false, wantSync_ = false, hasSync_ = false;
  int targetRate_ = -1;
  Uint64 next_ = 0;
};

}  // namespace engine
