#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Service.h"

namespace engine {

class World;

/// Keys and pad inputs acting through the InputMap: a bound action clicks or holds its on-screen
/// button by the same hit testing as a finger, pushes the on-screen joystick, steps through the
/// wheel or calls an operation. Input told between frames acts at the start of the next one. The
/// joystick takes keys and pad only while a finger could reach it (shown, on, uncovered) and no
/// finger holds it; otherwise a push from keys lets go. While the world is held (an advert over
/// the game) presses do nothing; releases still let go.
class Shortcuts : public Service {
 public:
  explicit Shortcuts(World& world) : world_(world) {}

  /// The key or pad button named `input` went down (true) or up. A second down before the up
  /// (key repeat) is ignored. False when `input` is bound to nothing.
  bool Input(std::string_view input, bool down);
  /// The analog input named `input` (a pad's stick) now reads `value`, each axis −1 to 1, y up;
  /// within the dead zone it counts as centred. False when `input` is bound to nothing.
  bool Axis(std::string_view input, Vec2 value);

  void FrameStart() override;

 private:
  void Press(const std::string& action, bool held);
  void Click(const std::string& action);
  void StepWheel(int delta);
  /// The button named `name` would take a press at its centre: shown, interactable, uncovered.
  bool Reachable(const std::string& name) const;
  /// Where keys and pad push the joystick now; (0, 0) when they leave it alone.
  Vec2 Push() const;
  void DriveStick();

  World& world_;
  std::set<std::string, std::less<>> down_;        // inputs held down now
  std::map<std::string, Vec2, std::less<>> axes_;  // analog inputs off centre
  std::map<std::string, std::string> holding_;     // held action -> the button it pressed
  bool stickFromKeys_ = false;
  int wheelIndex_ = -1;  // the wheel's slot last picked by a key
};

}  // namespace engine
