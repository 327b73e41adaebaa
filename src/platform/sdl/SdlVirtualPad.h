#pragma once
#include <SDL.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>

namespace engine {

/// A game controller played from a file, for window tests: it sets a virtual joystick's buttons
/// and axes, and SDL turns them into the same controller events a real pad sends. Off unless the
/// environment variable CAZA_VIRTUAL_PAD names the file. The file is read on as it grows, so a
/// test can append lines while the game runs; each line acts on the frame it is read, one per
/// line:
///   button NAME down|up   NAME as SDL names controller buttons: a, b, x, y, start, back,
///                         leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright
///   axis NAME VALUE       leftx, lefty, rightx, righty, lefttrigger, righttrigger; VALUE from
///                         -32768 to 32767 (y down, as a pad reports it)
///   wait FRAMES           the lines after it act that many frames later
/// Blank lines and lines starting with '#' are skipped; a line it cannot read is skipped with
/// a warning in the log.
class SdlVirtualPad {
 public:
  static constexpr const char* kVariable = "CAZA_VIRTUAL_PAD";

  /// The pad, attached, when CAZA_VIRTUAL_PAD is set; null when it is not, or (with an error
  /// line) when the file cannot be opened or SDL refuses the joystick. Call after SDL_Init.
  static std::unique_ptr<SdlVirtualPad> FromEnvironment();
  SdlVirtualPad(const SdlVirtualPad&) = delete;
  SdlVirtualPad& operator=(const SdlVirtualPad&) = delete;
  ~SdlVirtualPad();

  /// Reads what the file gained since the last frame and acts on the lines now due; their
  /// events arrive with the next events pumped.
  void Frame();

 private:
  SdlVirtualPad(std::FILE* file, SDL_Joystick* joystick, SDL_JoystickID id);
  void ReadNew();
  void Act(const std::string& line);

  std::FILE* file_;
  SDL_Joystick* joystick_;
  SDL_JoystickID id_;
  std::string partial_;              // the last line read, until its end arrives
  std::deque<std::string> pending_;  // whole lines not acted on yet
  long wait_ = 0;                    // frames until the next pending line acts
  long lineNumber_ = 0;
};

}  // namespace engine
