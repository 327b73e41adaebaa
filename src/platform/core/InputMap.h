#pragma once
#include <string>
#include <vector>

namespace engine {

/// What keyboard keys and gamepad buttons stand for: each action presses the first on-screen
/// button of its list that is there, through the same hit testing as a finger. The game fills
/// the lists with its own button names.
class InputMap {
 public:
  /// Actions the front end knows: "fire" (held), "knife", "weapon1".."weapon5", "hack",
  /// "pause" (pause or resume, whichever button shows), "mute", "wheel" (the buttons the
  /// shoulder buttons step through).
  /// Adds `buttons` to the end of the action's list (names already there are skipped), so each
  /// scene's builder can add its own names.
  static void Bind(const std::string& action, const std::vector<std::string>& buttons);
  /// The buttons bound to `action`; empty when none.
  static const std::vector<std::string>& Buttons(const std::string& action);
};

}  // namespace engine
