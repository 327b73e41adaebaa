#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Registry.h"

namespace engine {

class World;

enum class PointerAction { Press, Release, Click };

/// The scripted driver: runs a plain-text scenario against a world, one command a line, stepping
/// fixed 1/60 s frames. Exit status 0 when all ran and held, 1 on a failed expectation, 2 on a
/// line that cannot run.
class Scenario {
 public:
  /// A query keyword with a fixed number of arguments (for example "text" with 1). The function
  /// fills `out`, or sets `error` and returns false.
  using QueryFn = std::function<bool(World&, const std::vector<std::string>& args, FieldValue& out,
                                     std::string& error)>;
  static void AddQuery(const std::string& keyword, int argCount, QueryFn fn);

  /// Injects a pointer at the centre of the UI button named `button`, for the next frame.
  /// False with `error` set when there is no such button.
  using PointerFn =
      std::function<bool(World&, const std::string& button, PointerAction, std::string& error)>;
  static void SetPointerDriver(PointerFn fn);
  /// Sets what the scene's on-screen joystick reports.
  using StickFn = std::function<bool(World&, float h, float v, std::string& error)>;
  static void SetStickDriver(StickFn fn);
  /// A key or pad button named as the InputMap names it going down or up, as from the keyboard.
  /// False with `error` set when the key is bound to nothing.
  using KeyFn = std::function<bool(World&, const std::string& key, bool down, std::string& error)>;
  static void SetKeyDriver(KeyFn fn);

  /// What `print QUERY` shows after its " = ", in `answer`; false with `answer` holding the
  /// error `print` would report instead.
  static bool Print(World& world, const std::string& query, std::string& answer);

  static int RunFile(const std::string& path, World& world);
  static int Run(const std::string& name, const std::string& text, World& world);

  /// Finds an object by the driver's rules: any object of that name (first in scene order), or
  /// `Parent>Child`.
  static GameObject* Resolve(World& world, const std::string& name);
};

/// Splits a line into words; double quotes group words with spaces. `#` outside quotes ends it.
std::vector<std::string> SplitScenarioLine(const std::string& line);

}  // namespace engine
