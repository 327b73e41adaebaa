#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One action that keys and pad inputs can stand for.
struct InputAction {
  std::vector<std::string> buttons;  ///< The first of these that shows takes the press.
  bool held = false;                 ///< Pressed while a key is down, released when none is.
  std::string className, operation;  ///< Called on the class's current instance when no button
                                     ///< of the list shows; empty for none.
};

/// What keyboard keys and gamepad inputs stand for. Each key is bound to an action; an action
/// presses the first on-screen button of its list that shows, through the same hit testing as a
/// finger, or calls an operation when none shows. The engine gives a few actions a meaning of its
/// own (the joystick, the wheel); the game fills every table, and the engine keeps only the
/// window's own keys (fullscreen).
class InputMap {
 public:
  /// The on-screen joystick pushed one way while the key is down (keys add up, as on a d-pad).
  static constexpr const char* kStickLeft = "stickLeft";
  static constexpr const char* kStickRight = "stickRight";
  static constexpr const char* kStickUp = "stickUp";
  static constexpr const char* kStickDown = "stickDown";
  /// The on-screen joystick following an analog stick.
  static constexpr const char* kStick = "stick";
  /// A step back or on through the buttons of `kWheel`, skipping those that cannot take a press.
  static constexpr const char* kWheelPrevious = "wheelPrevious";
  static constexpr const char* kWheelNext = "wheelNext";
  static constexpr const char* kWheel = "wheel";
  /// A step back or on through the buttons of `kFocus` that can take a press, for a pad player
  /// to reach the menus' buttons; the focused button looks focused.
  static constexpr const char* kFocusPrevious = "focusPrevious";
  static constexpr const char* kFocusNext = "focusNext";
  static constexpr const char* kFocus = "focus";
  /// The input the front end reports, down then up, when the game goes to the background (focus
  /// lost, minimised, the app suspended); its action acts on the first frame back.
  static constexpr const char* kBackground = "Background";

  /// Adds `buttons` to the end of the action's list (names already there are skipped), so each
  /// scene's builder can add its own names. A key press clicks the button.
  static void Bind(const std::string& action, const std::vector<std::string>& buttons);
  /// As Bind, for an action held down: its button is pressed when the first of its keys goes
  /// down and released when the last comes up.
  static void BindHeld(const std::string& action, const std::vector<std::string>& buttons);
  /// When none of the action's buttons shows, a press calls `operation` (no argument) of the
  /// current instance of `className`; a debug line when there is none.
  static void BindOperation(const std::string& action, const std::string& className,
                            const std::string& operation);
  /// Makes `key` a confirm key: a fresh press of it clicks the focused button whenever the key's
  /// own action (if it has one) has no button able to take the press, but only once the panel
  /// holding that button has shown for `afterSeconds` of real time, so a key mashed in play
  /// cannot press a panel that has just come up. With nothing focused the press puts the focus
  /// on the panel's first button instead. No other key ever presses the focus.
  static void BindConfirm(const std::string& key, float afterSeconds);
  /// Binds `key` to `action`, replacing an earlier binding of that key (with a log line).
  /// Keys are named as SDL names them ("A", "Left", "Space", "Escape", "1"); pad inputs are
  /// "PadA", "PadB", "PadX", "PadY", "PadBack", "PadStart", "PadLeftShoulder",
  /// "PadRightShoulder", "PadUp", "PadDown", "PadLeft", "PadRight" and the analog
  /// "PadLeftStick".
  static void BindKey(const std::string& key, const std::string& action);

  /// The buttons bound to `action`; empty when none.
  static const std::vector<std::string>& Buttons(const std::string& action);
  /// The action `action`, or null when nothing was bound to it.
  static const InputAction* Find(std::string_view action);
  /// The action bound to `key`; empty when none.
  static std::string_view ActionOf(std::string_view key);
  /// How long a panel must have shown before confirm key `key` presses in it, seconds; none
  /// when `key` does not confirm.
  static std::optional<float> ConfirmWait(std::string_view key);
};

}  // namespace engine
