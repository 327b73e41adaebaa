#include "platform/sdl/SdlFrontEnd.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "platform/ads/AdCard.h"
#include "platform/app/App.h"
#include "platform/app/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInternal.h"
#include "platform/sdl/SdlVirtualPad.h"

namespace engine {
namespace {

// A frame longer than this (a breakpoint, a dragged window) is stepped as this long.
constexpr double kMaxFrame = 0.1;
// The step of a run drawn off screen, as a headless run's.
constexpr double kFixedFrame = 1.0 / 60.0;
constexpr Uint32 kSuspendedPollMs = 50;

// Taken while the program's statics are set up, just after the process starts.
const auto kProcessStart = std::chrono::steady_clock::now();

double MillisecondsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart)
      .count();
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!shot)
    return false;
  const bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels,
                                       shot->pitch) == 0 &&
                  IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok;
}

// A picture of each scene the first time it opens, once it has shown for a second (its fade
// done), numbered in the order of the visits: "01-Menu.png", "02-Nivel2.png".
class SceneShots {
 public:
  explicit SceneShots(std::string dir) : dir_(std::move(dir)) {}

  /// After a frame: whether a picture is due now (the frame must then be drawn for Take).
  bool Due(const World& world) {
    if (dir_.empty())
      return false;
    if (world.SceneName() != scene_) {
      scene_ = world.SceneName();
      openedAt_ = world.RealTime();
      pending_ = !taken_.contains(scene_);
    }
    return pending_ && world.RealTime() - openedAt_ >= kSettle;
  }
  /// Saves the drawn frame; false when it could not be saved.
  bool Take(SDL_Renderer* renderer) {
    pending_ = false;
    taken_.insert(scene_);
    char number[16];
    std::snprintf(number, sizeof number, "%02zu-", taken_.size());
    const std::string path = dir_ + "/" + number + scene_ + ".png";
    if (!SaveScreenshot(renderer, path)) {
      LogError("cannot save the scene picture ", path, ": ", SDL_GetError());
      return false;
    }
    LogInfo("scene picture ", path);
    return true;
  }

 private:
  static constexpr double kSettle = 1.0;  // seconds after the scene opens
  std::string dir_;
  std::set<std::string> taken_;
  std::string scene_;
  double openedAt_ = 0;
  bool pending_ = false;
};

// A panel opened from the command line, as its button would: for screenshots of every panel.
void ShowObject(World& world, const std::string& name) {
  GameObject* o = world.FindAny(name);
  if (!o) {
    LogWarn("--show: no object named ", name);
    return;
  }
  o->SetActive(true);
}

SDL_Renderer* MakeRenderer(SDL_Window* window, bool vsync) {
  // Without a display there is nothing to accelerate: GL there is a slow, heavy CPU emulation.
  const char* wanted = std::getenv("CAZA_RENDERER");
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const bool software = (wanted && std::string_view(wanted) == "software") ||
                        driver == "offscreen" || driver == "dummy";
  Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (vsync)
    flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
  if (!r && !software) {
    LogWarn("no accelerated renderer (", SDL_GetError(), "); drawing in software");
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  return r;
}

// Frame pacing: the renderer's vertical sync when it really waits for it; otherwise a deadline at
// the game's target rate, or at the display's refresh rate when sync was asked for but the
// renderer cannot give it (the software renderer never waits).
class FramePacer {
 public:
  FramePacer(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

  /// Follows the vertical-sync setting of `world`, set again by every game manager.
  void Follow(const World& world) {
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

  /// Waits until the next frame is due.
  void Wait() {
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
  }

 private:
  static constexpr int kFallbackRefreshRate = 60;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool known_ = false, wantSync_ = false, hasSync_ = false;
  int targetRate_ = -1;
  Uint64 next_ = 0;
};

int Run(World& world, const AppOptions& opt) {
  const char* const me = Settings::Get().commandName.c_str();
  // Headless, the front end only draws pictures: off screen, silent, at fixed steps and as fast
  // as the machine allows, frame for frame as a run without the front end.
  const bool offscreen = opt.headless;
  if (offscreen)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // The first frame needs no sound: it is made meanwhile, and the mixer opens after that frame.
  else
    PrepareSdlAudio();
  // The software renderer is much faster without a GL-backed framebuffer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "%s: cannot start the window: %s\n", me, SDL_GetError());
    return 1;
  }
  // With no display SDL quietly draws off screen: a game nobody can see, running for ever.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER") &&
      opt.frames < 0 && !offscreen) {
    std::fprintf(
        stderr, "%s: no display found; use --headless, or --frames N with --screenshot FILE\n", me);
    SDL_Quit();
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow(Settings::Get().appName.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, opt.windowWidth, opt.windowHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) {
    const Settings& s = Settings::Get();
    if (s.minimumWindowWidth > 0 && s.minimumWindowHeight > 0)
      SDL_SetWindowMinimumSize(window, s.minimumWindowWidth, s.minimumWindowHeight);
    // SDL runs the desktop's opener directly, without a shell.
    Platform::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    world.LoadSceneNow(opt.scene);
  }
  SDL_Renderer* renderer =
      window ? MakeRenderer(window, world.vSyncCount > 0 && !offscreen) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "%s: cannot open the window: %s\n", me, SDL_GetError());
    SDL_Quit();
    return 1;
  }
  // An advert's countdown keeps to the wall clock, even while the window is in the background.
  if (!offscreen) {
    AdCard::SetClock([] {
      return static_cast<double>(SDL_GetPerformanceCounter()) /
             static_cast<double>(SDL_GetPerformanceFrequency());
    });
  }
  // Attached before the session looks for a pad, so it finds this one.
  std::unique_ptr<SdlVirtualPad> virtualPad = SdlVirtualPad::FromEnvironment();
  int status = 0;
  {
    SdlSession session(world, window, renderer);
    session.onSuspend = SuspendSdlAudio;
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    FramePacer pacer(window, renderer);
    pacer.Follow(world);
    bool shotTaken = false;
    SceneShots sceneShots(opt.sceneShots);
    long frames = 0;
    bool announced = false;
    Uint64 firstFrameAt = 0;
    Uint64 busy = 0;  // time spent on frames after the first, waits for the next one left out
    while (!world.QuitRequested() && !session.CloseRequested() &&
           (opt.frames < 0 || frames < opt.frames)) {
      session.PumpEvents();
      if (session.Suspended() && !offscreen) {
        // Minimised or unfocused: no frames, no sound, and no time passes for the game.
        SDL_Delay(kSuspendedPollMs);
        last = SDL_GetPerformanceCounter();
        continue;
      }
      const Uint64 now = SDL_GetPerformanceCounter();
      const double dt =
          offscreen ? kFixedFrame : std::min(static_cast<double>(now - last) / ticks, kMaxFrame);
      last = now;
      if (virtualPad)
        virtualPad->Frame();
      world.Frame(dt);
      ++frames;
      if (frames == 1 && !opt.show.empty())
        ShowObject(world, opt.show);
      const bool shotDue = sceneShots.Due(world);
      const bool lastShot = !opt.screenshot.empty() && frames == opt.frames;
      // Off screen only the frames that become pictures are drawn.
      if (offscreen && !shotDue && !lastShot && announced)
        continue;
      session.Draw();
      // The back buffer is undefined after a present, so the shot is taken before it.
      if (shotDue && !sceneShots.Take(renderer))
        status = 1;
      if (!opt.screenshot.empty() && frames == opt.frames) {
        shotTaken = true;
        if (!SaveScreenshot(renderer, opt.screenshot)) {
          std::fprintf(stderr, "%s: cannot save the screenshot %s: %s\n", me,
                       opt.screenshot.c_str(), SDL_GetError());
          status = 1;
        }
      }
      SDL_RenderPresent(renderer);
      if (!announced) {
        announced = true;
        const double ms = MillisecondsSinceStart();
        LogInfo("first frame on screen after ", ms, " ms");
        if (!offscreen) {
          std::printf("%s: ready (first frame after %.1f ms)\n", me, ms);
          std::fflush(stdout);
        }
        if (!offscreen)
          StartSdlAudio(world);
        firstFrameAt = SDL_GetPerformanceCounter();
      }
      if (frames > 1)
        busy += SDL_GetPerformanceCounter() - now;
      if (offscreen)
        continue;
      pacer.Follow(world);
      pacer.Wait();
    }
    if (!opt.screenshot.empty() && !shotTaken) {
      std::fprintf(stderr, "%s: no screenshot taken: the game ended after %ld of %ld frames\n", me,
                   frames, opt.frames);
      status = 1;
    }
    if (std::getenv("CAZA_STATS") && frames > 1) {
      const double seconds =
          static_cast<double>(SDL_GetPerformanceCounter() - firstFrameAt) / ticks;
      std::printf(
          "%s: %ld frames, %.1f frames per second after the first (%.1f unpaced), peak memory "
          "%.1f MB\n",
          me, frames, (frames - 1) / seconds,
          busy > 0 ? (frames - 1) / (static_cast<double>(busy) / ticks) : 0.0,
          PeakResidentMegabytes());
    }
  }
  virtualPad.reset();
  StopSdlAudio();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}

}  // namespace

void InstallSdlFrontEnd() {
  App::SetFrontEnd(Run);
}

}  // namespace engine
