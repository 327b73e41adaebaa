#include "platform/sdl/SdlFramePacer.h"

#include "platform/core/World.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/Browser.h"
#endif

namespace engine {

void FramePacer::Follow(const World& world) {
  const bool want = world.vSyncCount > 0;
  if (want != wantSync_ || !known_) {
    known_ = true;
    wantSync_ = want;
    SDL_RenderSetVSync(renderer_, want ? 1 : 0);
    SDL_RendererInfo info{};
    hasSync_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  }
  targetRate_ = world.targetFrameRate;
}

void FramePacer::Wait() {
#ifdef __EMSCRIPTEN__
  // The page draws only when the script gives the browser back its turn.
  web::WaitForAnimationFrame();
#else
  int rate = targetRate_;
  if (wantSync_) {
    if (hasSync_)
      return;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
               ? mode.refresh_rate
               : kFallbackRefreshRate;
  }
  if (rate <= 0)
    return;
  const Uint64 hz = SDL_GetPerformanceFrequency();
  const Uint64 period = hz / static_cast<Uint64>(rate);
  const Uint64 now = SDL_GetPerformanceCounter();
  // Behind by more than a frame (a stall, a scene load): start counting afresh.
  next_ = (next_ == 0 || now > next_ + period) ? now + period : next_ + period;
  while (true) {
    const Uint64 t = SDL_GetPerformanceCounter();
    if (t >= next_)
      break;
    const Uint64 left = (next_ - t) * 1000 / hz;
    // Sleep most of the way, then spin the last millisecond: SDL_Delay is coarse.
    if (left > 1)
      SDL_Delay(static_cast<Uint32>(left - 1));
  }
#endif
}

void FramePacer::WaitInBackground() {
#ifdef __EMSCRIPTEN__
  // A hidden page gets no animation frames: the wait ends when the page shows again.
  web::WaitForAnimationFrame();
#else
  SDL_Delay(kBackgroundPollMs);
#endif
}

}  // namespace engine
