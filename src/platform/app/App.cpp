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
  // The result becomes RunApp's return value, so it is the exit status of the run.
  std::function<int(const std::string&)> run;
};
// The list is a function-local static, built at its first use, so a registration made while
// another file's statics are being set up still finds it ready. The other registries here work the
// same way.
std::vector<Command>& Commands() {
  static std::vector<Command> commands;
  return commands;
}
struct Option {
  std::string flag, argName, help;
  // A false result makes RunApp print the flag with its help text and return 2.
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
// Holds an empty function until SetFrontEnd is called; RunApp tests it as a bool to learn whether
// a front end exists.
FrontEnd& TheFrontEnd() {
  static FrontEnd frontEnd;
  return frontEnd;
}

constexpr double kHeadlessFrame = 1.0 / 60.0;
// Exit status of a run refused because another copy of the game uses its data directory.
constexpr int kStatusDataDirBusy = 3;
// Taken while the program's statics are set up, just after the process starts.
const auto kProcessStart = std::chrono::steady_clock::now();

// Returns the status for a bad command line, so a caller can report and leave in one return
// statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "%s: %s (try --help)\n", Settings::Get().commandName.c_str(),
               message.c_str());
  return 2;
}

// The whole text must be a number that fits T. "12" passes, while "", " 12", "+12" and "12x" fail,
// and so does "-1" for an unsigned T. After "12x", out already holds 12, so use it only when the
// result is true.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

void PrintHelp();

// The command line, one row per flag: its name, its value's name in the help (empty for a flag
// without one), its help, and what it does. `take` reads the value into the options and returns
// false to refuse it, failing with the flag's name and `refusal`; `check` looks at the options
// once every flag is read and returns what is wrong with them, or null; `act` runs at once and
// its result is the exit status. The parse, --help and the checks are all made from these rows;
// the game adds its own flags (App::AddOption, App::AddCommand) after them.
struct Flag {
  std::string_view name;
  std::string_view alias = {};
  std::string_view value = {};
  std::string_view help = {};  ///< "%s" stands for the start scene; "\n" goes on below.
  std::string_view refusal = {};
  bool (*take)(AppOptions&, std::string_view) = nullptr;
  const char* (*check)(const AppOptions&) = nullptr;
  int (*act)() = nullptr;
};

bool Whole(std::string_view v, long& out) {
  return ParseNumber(v, out) && out >= 0;
}

constexpr Flag kFlags[] = {
    {.name = "--help",
     .alias = "-h",
     .help = "show this help and exit",
     .act =
         [] {
           PrintHelp();
           return 0;
         }},
    {.name = "--version",
     .help = "show the version and exit",
     .act =
         [] {
           std::printf("%s %s\n", Settings::Get().commandName.c_str(), CAZA_VERSION);
           return 0;
         }},
    {.name = "--headless",
     .help = "no window and no audio device",
     .take = [](AppOptions& o, std::string_view) { return o.headless = true; }},
    {.name = "--data-dir",
     .value = "DIR",
     .help = "where the save files live (default: the per-user data directory)",
     .refusal = "needs a directory",
     .take =
         [](AppOptions& o, std::string_view v) {
           o.dataDir = v;
           return !v.empty();
         }},
    {.name = "--seed",
     .value = "N",
     .help = "seed of the random source (default: a fresh one)",
     .refusal = "needs a whole number from 0 up",
     .take =
         [](AppOptions& o, std::string_view v) {
           uint64_t seed = 0;
           if (!ParseNumber(v, seed))
             return false;
           o.seed = seed;
           return true;
         }},
    {.name = "--scene",
     .value = "NAME",
     .help = "start scene (default: %s)",
     .refusal = "needs a scene name",
     .take =
         [](AppOptions& o, std::string_view v) {
           o.scene = v;
           return !v.empty();
         }},
    {.name = "--script",
     .value = "FILE",
     .help = "run a scenario script (implies --headless)",
     .refusal = "needs a file",
     .take =
         [](AppOptions& o, std::string_view v) {
           o.script = v;
           o.headless = true;
           return !v.empty();
         }},
    {.name = "--frames",
     .value = "N",
     .help = "stop after N frames",
     .refusal = "needs a whole number from 0 up",
     .take = [](AppOptions& o, std::string_view v) { return Whole(v, o.frames); }},
    {.name = "--screenshot",
     .value = "FILE",
     .help = "save a PNG of the last frame (with --frames; not with --script;\n"
             "with --headless drawn off screen)",
     .refusal = "needs a file",
     .take =
         [](AppOptions& o, std::string_view v) {
           o.screenshot = v;
           return !v.empty();
         },
     // A script steps its own frames without a window: there would be no picture to save.
     .check = [](const AppOptions& o) -> const char* {
       if (o.screenshot.empty())
         return nullptr;
       if (!o.script.empty())
         return "--screenshot cannot be used with --script";
       return o.frames < 1 ? "--screenshot needs --frames N (1 or more)" : nullptr;
     }},
    {.name = "--scene-shots",
     .value = "DIR",
     .help = "save a PNG of each scene a second after it opens into DIR\n"
             "(with --headless drawn off screen)",
     .refusal = "needs a directory",
     .take =
         [](AppOptions& o, std::string_view v) {
           o.sceneShots = v;
           return !v.empty();
         },
     .check = [](const AppOptions& o) -> const char* {
       return !o.sceneShots.empty() && !o.script.empty()
                  ? "--scene-shots cannot be used with --script"
                  : nullptr;
     }},
    {.name = "--window-size",
     .value = "WxH",
     .help = "the window's first size in pixels (default 1280x720); with\n"
             "--headless the shape of the screen the scenes lay out on",
     .refusal = "needs WIDTHxHEIGHT, both 1 or more",
     .take =
         [](AppOptions& o, std::string_view v) {
           const size_t x = v.find('x');
           o.windowSizeGiven = true;
           return x != std::string_view::npos && ParseNumber(v.substr(0, x), o.windowWidth) &&
                  ParseNumber(v.substr(x + 1), o.windowHeight) && o.windowWidth >= 1 &&
                  o.windowHeight >= 1;
         }},
    {.name = "--show",
     .value = "OBJECT",
     .help = "activate the scene object OBJECT after the first frame",
     .refusal = "needs an object name",
     .take =
         [](AppOptions& o, std::string_view v) {
           o.show = v;
           return !v.empty();
         },
     // A script shows what it wants with its own lines.
     .check = [](const AppOptions& o) -> const char* {
       return !o.show.empty() && !o.script.empty() ? "--show cannot be used with --script"
                                                   : nullptr;
     }},
    {.name = "--verbose",
     .help = "print every debug log line",
     .take = [](AppOptions& o, std::string_view) { return o.verbose = true; }},
};

const Flag* FindFlag(std::string_view name) {
  for (const Flag& f : kFlags) {
    if (name == f.name || (!f.alias.empty() && name == f.alias))
      return &f;
  }
  return nullptr;
}

// One flag of the help: its name and value, then its help, each line of it under the last.
void HelpLine(std::string_view flag, std::string_view value, std::string_view help) {
  std::string left(flag);
  if (!value.empty()) {
    left += ' ';
    left += value;
  }
  std::string text;
  if (const size_t at = help.find("%s"); at != std::string_view::npos) {
    text += help.substr(0, at);
    text += Settings::Get().startScene;
    text += help.substr(at + 2);
  } else {
    text = help;
  }
  size_t start = 0;
  for (bool first = true; start <= text.size(); first = false) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::printf("  %-19s %s\n", first ? left.c_str() : "", text.substr(start, end - start).c_str());
    start = end + 1;
  }
}

void PrintHelp() {
  std::printf("Usage: %s [options]\n", Settings::Get().commandName.c_str());
  for (const Flag& f : kFlags)
    HelpLine(f.name, f.value, f.help);
  for (const Option& o : Options())
    HelpLine(o.flag, o.argName, o.help);
  for (const Command& c : Commands())
    HelpLine(c.flag, c.argName, c.help);
}

}  // namespace

// A panel opened from the command line, as its button would: for pictures and checks of panels.
void ShowObject(World& world, const std::string& name) {
  GameObject* o = world.FindAny(name);
  if (!o) {
    LogWarn("--show: no object named ", name);
    return;
  }
  o->SetActive(true);
}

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
    if (const Flag* f = FindFlag(a)) {
      if (f->act)
        return f->act();
      if ((!f->value.empty() && !value(v)) || !f->take(opt, v))
        return Fail(std::string(f->name) + " " + std::string(f->refusal));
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

  for (const Flag& f : kFlags) {
    if (const char* wrong = f.check ? f.check(opt) : nullptr)
      return Fail(wrong);
  }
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
