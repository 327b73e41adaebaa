#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/InputMap.h"
#include "platform/core/Math.h"
#include "platform/core/Service.h"

namespace engine {

class World;
class UiButton;
class UiPanel;

/// Keys and pad inputs acting through the InputMap: a bound action clicks or holds its on-screen
/// button by the same hit testing as a finger, pushes the on-screen joystick, steps through the
/// wheel or calls an operation. Input told between frames acts at the start of the next one. The
/// joystick takes keys and pad only while a finger could reach it (shown, on, uncovered) and no
/// finger holds it; otherwise a push from keys lets go. While the world is held (an advert over
/// the game) presses do nothing; releases still let go. A focus steps through the buttons bound
/// to `InputMap::kFocus` that can take a press; only a fresh press of a confirm key clicks it,
/// so a game action held or mashed never reaches a panel.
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

  /// The focused button; null when none is (or it is gone with its scene).
  UiButton* Focused() const { return focus_.Get(); }
  /// `panel` came on screen: once keys or pad have been used, the focus goes to its first
  /// button at the start of the next frame.
  void PanelShown(UiPanel& panel);

 private:
  void Press(const std::string& action, bool held);
  void Click(const std::string& action);
  void StepWheel(int delta);
  void StepFocus(int delta);
  void SetFocus(UiButton* button);
  /// None of the action's buttons can take a press now.
  bool NoneReachable(const InputAction& a) const;
  void Confirm(float afterSeconds);
  /// Focuses the first button of the topmost panel showing that names one, else the first of
  /// the focus ring that can take a press.
  void FocusDefault();
  /// The panel part of FocusDefault; false when no panel showing names a button able to take it.
  bool FocusPanelDefault();
  /// The button named `name` would take a press at its centre: shown, interactable, uncovered.
  bool Reachable(const std::string& name) const;
  bool Reachable(const UiButton* button) const;
  /// Where keys and pad push the joystick now; (0, 0) when they leave it alone.
  Vec2 Push() const;
  void DriveStick();

  World& world_;
  std::set<std::string, std::less<>> down_;        // inputs held down now
  std::map<std::string, Vec2, std::less<>> axes_;  // analog inputs off centre
  std::map<std::string, std::string> holding_;     // held action -> the button it pressed
  bool stickFromKeys_ = false;
  int wheelIndex_ = -1;  // the wheel's slot last picked by a key
  Handle<UiButton> focus_;
  bool keysUsed_ = false;               // a touch player is shown no focus
  std::vector<Handle<UiPanel>> shown_;  // panels come on screen since the last frame
};

}  // namespace engine
