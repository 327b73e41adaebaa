#include "platform/app/App.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string_view>
#include <vector>

#include "platform/core/Library.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "platform/scenario/Scenario.h"
#include "platform/storage/DataDirLock.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

struct Command {
  std::string flag, argName, help;
  std::function<int(const std::string&)> run;
};
std::vector<Command>& Commands() {
  static std::vector<Command> commands;
  return commands;
}
struct Option {
  std::string flag, argName, help;
  std::function<bool(const std::string&)> set;
};
std::vector<Option>& Options() {
  static std::vector<Option> options;
  return options;
}
std::vector<std::function<void(World&, const AppOptions&)>>& RunStarts() {
  static std::vector<std::function<void(World&, const AppOptions&)>> starts;
  return starts;
}
std::vector<std::function<int(World&, int)>>& RunEnds() {
  static std::vector<std::function<int(World&, int)>> ends;
  return ends;
}
FrontEnd& TheFrontEnd() {
  static FrontEnd frontEnd;
  return frontEnd;
}

constexpr double kHeadlessFrame = 1.0 / 60.0;
// Exit status of a run refused because another copy of the game uses its data directory.
constexpr int kStatusDataDirBusy = 3;
// Taken while the program's statics are set up, just after the process starts.
const auto kProcessStart = std::chrono::steady_clock::now();

void PrintHelp() {
  std::printf(
      "Usage: %s [options]\n"
      "  --help              show this help and exit\n"
      "  --version           show the version and exit\n"
      "  --headless          no window and no audio device\n"
      "  --data-dir DIR      where the save files live (default: the per-user data directory)\n"
      "  --seed N            seed of the random source (default: a fresh one)\n"
      "  --scene NAME        start scene (default: %s)\n"
      "  --script FILE       run a scenario script (implies --headless)\n"
      "  --frames N          stop after N frames\n"
      "  --screenshot FILE   save a PNG of the last frame (with --frames; not with --script;\n"
      "                      with --headless drawn off screen)\n"
      "  --scene-shots DIR   save a PNG of each scene a second after it opens into DIR\n"
      "                      (with --headless drawn off screen)\n"
      "  --window-size WxH   the window's first size in pixels (default 1280x720); with\n"
      "                      --headless the shape of the screen the scenes lay out on\n"
      "  --show OBJECT       activate the scene object OBJECT after the first frame\n"
      "  --verbose           print every debug log line\n",
      Settings::Get().commandName.c_str(), Settings::Get().startScene.c_str());
  auto line = [](const std::string& flag, const std::string& argName, const std::string& help) {
    std::string left = flag + (argName.empty() ? "" : " " + argName);
    std::printf("  %-19s %s\n", left.c_str(), help.c_str());
  };
  for (const Option& o : Options())
    line(o.flag, o.argName, o.help);
  for (const Command& c : Commands())
    line(c.flag, c.argName, c.help);
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "%s: %s (try --help)\n", Settings::Get().commandName.c_str(),
               message.c_str());
  return 2;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// A panel opened from the command line, as its button would: for pictures and checks of panels.
void ShowObject(World& world, const std::string& name) {
  GameObject* o = world.FindAny(name);
  if (!o) {
    LogWarn("--show: no object named ", name);
    return;
  }
  o->SetActive(true);
}

}  // namespace

void App::AddCommand(const std::string& flag, const std::string& argName, const std::string& help,
                     std::function<int(const std::string&)> run) {
  Commands().push_back({flag, argName, help, std::move(run)});
}

void App::AddOption(const std::string& flag, const std::string& argName, const std::string& help,
                    std::function<bool(const std::string&)> set) {
  Options().push_back({flag, argName, help, std::move(set)});
}

void App::OnRunStart(std::function<void(World&, const AppOptions&)> start) {
  RunStarts().push_back(std::move(start));
}

void App::OnRunEnd(std::function<int(World&, int)> end) {
  RunEnds().push_back(std::move(end));
}

void App::SetFrontEnd(FrontEnd frontEnd) {
  TheFrontEnd() = std::move(frontEnd);
}

int RunHeadless(World& world, long frames, const std::string& show) {
  for (long i = 0; (frames < 0 || i < frames) && !world.QuitRequested(); ++i) {
    world.Frame(kHeadlessFrame);
    // As the window does: after the first frame, so the scene's own first frames have run.
    if (i == 0 && !show.empty())
      ShowObject(world, show);
    if (i == 0 && std::getenv("CAZA_STATS")) {
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                  kProcessStart)
                            .count();
      std::printf("%s: first headless frame after %.1f ms\n", Settings::Get().commandName.c_str(),
                  ms);
    }
  }
  return 0;
}

int RunApp(int argc, char** argv) {
  AppOptions opt;
  opt.scene = Settings::Get().startScene;
  std::vector<std::string_view> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= args.size())
        return false;
      out = args[++i];
      return true;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") {
      PrintHelp();
      return 0;
    } else if (a == "--version") {
      std::printf("%s %s\n", Settings::Get().commandName.c_str(), CAZA_VERSION);
      return 0;
    } else if (a == "--headless") {
      opt.headless = true;
    } else if (a == "--verbose") {
      opt.verbose = true;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty())
        return Fail("--data-dir needs a directory");
      opt.dataDir = v;
    } else if (a == "--seed") {
      uint64_t seed = 0;
      if (!value(v) || !ParseNumber(v, seed))
        return Fail("--seed needs a whole number from 0 up");
      opt.seed = seed;
    } else if (a == "--scene") {
      if (!value(v) || v.empty())
        return Fail("--scene needs a scene name");
      opt.scene = v;
    } else if (a == "--script") {
      if (!value(v) || v.empty())
        return Fail("--script needs a file");
      opt.script = v;
      opt.headless = true;
    } else if (a == "--frames") {
      long frames = 0;
      if (!value(v) || !ParseNumber(v, frames) || frames < 0)
        return Fail("--frames needs a whole number from 0 up");
      opt.frames = frames;
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty())
        return Fail("--screenshot needs a file");
      opt.screenshot = v;
    } else if (a == "--scene-shots") {
      if (!value(v) || v.empty())
        return Fail("--scene-shots needs a directory");
      opt.sceneShots = v;
    } else if (a == "--window-size") {
      const size_t x = value(v) ? v.find('x') : std::string_view::npos;
      if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), opt.windowWidth) ||
          !ParseNumber(v.substr(x + 1), opt.windowHeight) || opt.windowWidth < 1 ||
          opt.windowHeight < 1)
        return Fail("--window-size needs WIDTHxHEIGHT, both 1 or more");
      opt.windowSizeGiven = true;
    } else if (a == "--show") {
      if (!value(v) || v.empty())
        return Fail("--show needs an object name");
      opt.show = v;
    } else {
      bool matched = false;
      for (const Option& o : Options()) {
        if (a != o.flag)
          continue;
        matched = true;
        if (!o.argName.empty() && !value(v))
          return Fail(o.flag + " needs " + o.argName);
        if (!o.set(std::string(o.argName.empty() ? "" : v)))
          return Fail(o.flag + ": " + o.help);
        break;
      }
      for (const Command& c : Commands()) {
        if (matched)
          break;
        if (a != c.flag)
          continue;
        matched = true;
        if (!c.argName.empty() && !value(v))
          return Fail(c.flag + " needs " + c.argName);
        return c.run(std::string(c.argName.empty() ? "" : v));
      }
      if (!matched)
        return Fail("unknown option " + std::string(a));
    }
  }

  // A script shows what it wants with its own lines.
  if (!opt.show.empty() && !opt.script.empty())
    return Fail("--show cannot be used with --script");
  // A script steps its own frames without a window: there would be no picture to save.
  if (!opt.screenshot.empty() && !opt.script.empty())
    return Fail("--screenshot cannot be used with --script");
  if (!opt.sceneShots.empty() && !opt.script.empty())
    return Fail("--scene-shots cannot be used with --script");
  if (!opt.screenshot.empty() && opt.frames < 1)
    return Fail("--screenshot needs --frames N (1 or more)");
  Log::SetThreshold(opt.verbose ? LogLevel::Debug : LogLevel::Warn);
  // Only scenarios ask what was logged; a played session keeps nothing.
  Log::SetRecording(!opt.script.empty());
  Random::Seed(opt.seed ? *opt.seed : std::random_device{}());
  if (!Storage::SetDataDir(opt.dataDir))
    return Fail("cannot use the data directory " + opt.dataDir);
  // Before anything is read: a second copy would load the files and then undo the first one's
  // saves with its own.
  std::string lockError;
  switch (DataDirLock::Take(Storage::DataDir(), lockError)) {
    case DataDirLock::Outcome::Held:
      break;
    case DataDirLock::Outcome::Busy:
      std::fprintf(stderr, "%s ya está abierto con esta carpeta de datos: %s\n",
                   Settings::Get().appName.c_str(), Storage::DataDir().c_str());
      return kStatusDataDirBusy;
    case DataDirLock::Outcome::Failed:
      LogWarn("the data directory ", Storage::DataDir(), " cannot be locked (", lockError,
              "); another copy of the game there could undo these saves");
      break;
  }

  // Any shape is taken as given; only below the smallest screen the layouts fit is it enlarged.
  const Settings& settings = Settings::Get();
  if (opt.windowWidth < settings.minimumWindowWidth ||
      opt.windowHeight < settings.minimumWindowHeight) {
    const int w = std::max(opt.windowWidth, settings.minimumWindowWidth);
    const int h = std::max(opt.windowHeight, settings.minimumWindowHeight);
    LogWarn("window size ", opt.windowWidth, "x", opt.windowHeight,
            " is below the smallest the game fits, ", settings.minimumWindowWidth, "x",
            settings.minimumWindowHeight, "; using ", w, "x", h);
    opt.windowWidth = w;
    opt.windowHeight = h;
  }

  World world;
  if (opt.headless && opt.windowSizeGiven)
    world.GetService<Ui>().SetScreenSize(static_cast<float>(opt.windowWidth),
                                         static_cast<float>(opt.windowHeight));
  if (!opt.script.empty())
    return Scenario::RunFile(opt.script, world);
  if (!Library::HasScene(opt.scene))
    return Fail("there is no scene named " + opt.scene);
  // Pictures without a window are drawn by the front end off screen.
  const bool frontEnd =
      TheFrontEnd() && (!opt.headless || !opt.sceneShots.empty() || !opt.screenshot.empty());
  if (!opt.screenshot.empty() && !frontEnd)
    return Fail("--screenshot needs the window front end");
  if (!opt.sceneShots.empty() && !frontEnd)
    return Fail("--scene-shots needs the window front end");
  for (const auto& start : RunStarts())
    start(world, opt);
  int status = 0;
  if (frontEnd) {
    status = TheFrontEnd()(world, opt);
  } else {
    world.LoadSceneNow(opt.scene);
    status = RunHeadless(world, opt.frames, opt.show);
  }
  for (const auto& end : RunEnds())
    status = end(world, status);
  return status;
}

}  // namespace engine
