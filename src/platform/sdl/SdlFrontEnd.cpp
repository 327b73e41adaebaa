#include "platform/sdl/SdlFrontEnd.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/ads/AdCard.h"
#include "platform/app/App.h"
#include "platform/app/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlFramePacer.h"
#include "platform/sdl/SdlInternal.h"
#include "platform/sdl/SdlSceneShots.h"
#include "platform/sdl/SdlVirtualPad.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/Browser.h"
#endif

namespace engine {
namespace {

// A frame longer than this (a breakpoint, a dragged window) is stepped as this long.
constexpr double kMaxFrame = 0.1;
// The step of a run drawn off screen, as a headless run's.
constexpr double kFixedFrame = 1.0 / 60.0;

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

double SecondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

const char* CommandName() {
  return Settings::Get().commandName.c_str();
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

// Starts SDL's video; false (with a line on stderr) when there is no display to play on.
bool StartVideo(const AppOptions& opt) {
  // Headless, the front end only draws pictures: off screen, silent, at fixed steps and as fast
  // as the machine allows, frame for frame as a run without the front end.
  if (opt.headless)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // The first frame needs no sound: it is made meanwhile, and the mixer opens after that frame.
  else
    PrepareSdlAudio();
  // The software renderer is much faster without a GL-backed framebuffer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // In a page only the frame wait may give the browser its turn (SDL_Delay would anywhere).
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "%s: cannot start the window: %s\n", CommandName(), SDL_GetError());
    return false;
  }
  // With no display SDL quietly draws off screen: a game nobody can see, running for ever.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER") &&
      opt.frames < 0 && !opt.headless) {
    std::fprintf(stderr,
                 "%s: no display found; use --headless, or --frames N with --screenshot FILE\n",
                 CommandName());
    SDL_Quit();
    return false;
  }
  return true;
}

struct Screen {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// The window and its renderer, with the first scene loaded in between (the window's size is the
// scene's first screen); a null renderer (with a line on stderr) when either cannot be made.
Screen OpenScreen(World& world, const AppOptions& opt) {
  Screen screen;
  screen.window = SDL_CreateWindow(Settings::Get().appName.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, opt.windowWidth, opt.windowHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (screen.window) {
#ifndef __EMSCRIPTEN__
    // A page is as large as the browser makes it: its canvas follows the screen.
    const Settings& s = Settings::Get();
    if (s.minimumWindowWidth > 0 && s.minimumWindowHeight > 0)
      SDL_SetWindowMinimumSize(screen.window, s.minimumWindowWidth, s.minimumWindowHeight);
#endif
    // SDL runs the desktop's opener directly, without a shell.
    Platform::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    world.LoadSceneNow(opt.scene);
    screen.renderer = MakeRenderer(screen.window, world.vSyncCount > 0 && !opt.headless);
  }
  if (!screen.renderer) {
    std::fprintf(stderr, "%s: cannot open the window: %s\n", CommandName(), SDL_GetError());
    if (screen.window)
      SDL_DestroyWindow(screen.window);
    screen.window = nullptr;
  }
  return screen;
}

void CloseScreen(const Screen& screen) {
  StopSdlAudio();
  SDL_DestroyRenderer(screen.renderer);
  SDL_DestroyWindow(screen.window);
  SDL_Quit();
}

// The frames of one run: events in, a step of the world, a picture out, a wait for the next.
class FrameLoop {
 public:
  FrameLoop(World& world, const AppOptions& opt, const Screen& screen)
      : world_(world),
        opt_(opt),
        screen_(screen),
        offscreen_(opt.headless),
        session_(world, screen.window, screen.renderer),
        pacer_(screen.window, screen.renderer),
        sceneShots_(opt.sceneShots) {
    session_.onSuspend = SuspendSdlAudio;
    pacer_.Follow(world);
    last_ = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
    web::AnswerQueries(&world);
#endif
  }
#ifdef __EMSCRIPTEN__
  ~FrameLoop() {
    web::AnswerQueries(nullptr);
  }
#endif
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  /// Runs frames until the game quits, the window closes or the frame count is reached; returns
  /// the run's exit status.
  int Run() {
    while (!world_.QuitRequested() && !session_.CloseRequested() &&
           (opt_.frames < 0 || frames_ < opt_.frames))
      Step();
    CheckScreenshotTaken();
    ReportStats();
    return status_;
  }

 private:
  void Step() {
    session_.PumpEvents();
    if (session_.Suspended() && !offscreen_) {
      // In the background: no frames, no sound, and no time passes for the game.
      pacer_.WaitInBackground();
      last_ = SDL_GetPerformanceCounter();
      return;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    AdvanceWorld(now);
#ifdef __EMSCRIPTEN__
    // The saves of this frame reach the browser's storage before the next frame starts.
    web::PersistSaves();
#endif
    const bool shotDue = sceneShots_.Due(world_);
    const bool lastShot = !opt_.screenshot.empty() && frames_ == opt_.frames;
    // Off screen only the frames that become pictures are drawn.
    if (offscreen_ && !shotDue && !lastShot && announced_)
      return;
    DrawFrame(shotDue, lastShot);
    if (frames_ > 1)
      busy_ += SDL_GetPerformanceCounter() - now;
    if (offscreen_)
      return;
    pacer_.Follow(world_);
    pacer_.Wait();
  }

  void AdvanceWorld(Uint64 now) {
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    const double dt =
        offscreen_ ? kFixedFrame : std::min(static_cast<double>(now - last_) / ticks, kMaxFrame);
    last_ = now;
    if (virtualPad_)
      virtualPad_->Frame();
    world_.Frame(dt);
    ++frames_;
    if (frames_ == 1 && !opt_.show.empty())
      ShowObject(world_, opt_.show);
  }

  void DrawFrame(bool shotDue, bool lastShot) {
    session_.Draw();
    // The back buffer is undefined after a present, so the shots are taken before it.
    if (shotDue && !sceneShots_.Take(screen_.renderer))
      status_ = 1;
    if (lastShot) {
      shotTaken_ = true;
      if (!SaveScreenshot(screen_.renderer, opt_.screenshot)) {
        std::fprintf(stderr, "%s: cannot save the screenshot %s: %s\n", CommandName(),
                     opt_.screenshot.c_str(), SDL_GetError());
        status_ = 1;
      }
    }
    SDL_RenderPresent(screen_.renderer);
    if (!announced_)
      AnnounceFirstFrame();
  }

  void AnnounceFirstFrame() {
    announced_ = true;
    const double ms = MillisecondsSinceStart();
    LogInfo("first frame on screen after ", ms, " ms");
    firstFrameAt_ = SDL_GetPerformanceCounter();
    if (offscreen_)
      return;
    std::printf("%s: ready (first frame after %.1f ms)\n", CommandName(), ms);
    std::fflush(stdout);
    StartSdlAudio(world_);
  }

  void CheckScreenshotTaken() {
    if (opt_.screenshot.empty() || shotTaken_)
      return;
    std::fprintf(stderr, "%s: no screenshot taken: the game ended after %ld of %ld frames\n",
                 CommandName(), frames_, opt_.frames);
    status_ = 1;
  }

  void ReportStats() const {
    if (!std::getenv("CAZA_STATS") || frames_ <= 1)
      return;
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - firstFrameAt_) / ticks;
    std::printf(
        "%s: %ld frames, %.1f frames per second after the first (%.1f unpaced), peak memory "
        "%.1f MB\n",
        CommandName(), frames_, (frames_ - 1) / seconds,
        busy_ > 0 ? (frames_ - 1) / (static_cast<double>(busy_) / ticks) : 0.0,
        PeakResidentMegabytes());
  }

  World& world_;
  const AppOptions& opt_;
  Screen screen_;
  const bool offscreen_;
  // Attached before the session looks for a pad, so it finds this one.
  std::unique_ptr<SdlVirtualPad> virtualPad_ = SdlVirtualPad::FromEnvironment();
  SdlSession session_;
  FramePacer pacer_;
  SceneShots sceneShots_;
  Uint64 last_ = 0;
  long frames_ = 0;
  bool announced_ = false, shotTaken_ = false;
  Uint64 firstFrameAt_ = 0;
  Uint64 busy_ = 0;  // time spent on frames after the first, waits for the next one left out
  int status_ = 0;
};

int Run(World& world, const AppOptions& opt) {
  if (!StartVideo(opt))
    return 1;
  const Screen screen = OpenScreen(world, opt);
  if (!screen.renderer) {
    SDL_Quit();
    return 1;
  }
  // An advert's countdown keeps to the wall clock, even while the window is in the background.
  if (!opt.headless)
    AdCard::SetClock(SecondsNow);
  int status = 0;
  {
    FrameLoop loop(world, opt, screen);
    status = loop.Run();
  }
  CloseScreen(screen);
  return status;
}

}  // namespace

void InstallSdlFrontEnd() {
  App::SetFrontEnd(Run);
#ifdef __EMSCRIPTEN__
  web::UseThePagesLock();
#endif
}

}  // namespace engine
