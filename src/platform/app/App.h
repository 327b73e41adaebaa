#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class World;

struct AppOptions {
  bool headless = false;
  std::string dataDir;  ///< Empty: the platform's per-user data directory.
  std::optional<uint64_t> seed;
  std::string scene;  ///< Set from the settings' start scene until --scene names one.
  std::string script;
  long frames = -1;  ///< Stop after this many frames; -1 runs until quit.
  bool verbose = false;
  std::string screenshot;  ///< PNG written after the last frame (front end only).
  /// Folder for a PNG of each scene, a second after it opens (front end only; with `headless`
  /// drawn off screen at fixed steps, as fast as the machine allows).
  std::string sceneShots;
  int windowWidth = 1280, windowHeight = 720;  ///< The window's first size, pixels.
  /// --window-size was given: headless, the screen the scene lays out on takes that shape.
  bool windowSizeGiven = false;
  std::string show;  ///< Scene object activated after the first frame (panels for screenshots).
};

/// Runs frames until the world asks to quit or the options' frame count is reached.
/// Returns the process exit status.
using FrontEnd = std::function<int(World& world, const AppOptions& options)>;

class App {
 public:
  /// A game-specific flag that acts at once and ends the process with the returned status
  /// (`--inspect-save FILE`, say). `argName` empty for a flag without argument.
  static void AddCommand(const std::string& flag, const std::string& argName,
                         const std::string& help, std::function<int(const std::string& arg)> run);
  /// A game-specific flag that shapes the run instead of ending it (`--autoplay`): `set` gets
  /// its argument (empty for a flag without one) and returns false to refuse it (status 2).
  static void AddOption(const std::string& flag, const std::string& argName,
                        const std::string& help, std::function<bool(const std::string& arg)> set);
  /// Runs with the world once the flags are read, before the first scene loads.
  static void OnRunStart(std::function<void(World& world, const AppOptions& options)> start);
  /// Runs after the last frame with the run's exit status and returns the status to end with.
  static void OnRunEnd(std::function<int(World& world, int status)> end);
  /// The windowed front end; without one every run is headless.
  static void SetFrontEnd(FrontEnd frontEnd);
};

/// Parses the command line, prepares the platform and runs the game; returns the exit status
/// (2 for bad flags or an unknown start scene, 3 when another process holds the data directory).
int RunApp(int argc, char** argv);

/// Activates the scene object `name` as its button would (for pictures of panels); logs
/// "--show: no object named NAME" and changes nothing when there is none.
void ShowObject(World& world, const std::string& name);

/// Steps `world` headless at a fixed 1/60 s until quit or `frames` frames; after the first
/// frame activates the object named `show` when given ("--show: no object named ..." logged
/// when there is none).
int RunHeadless(World& world, long frames, const std::string& show = {});

}  // namespace engine
