/*
 * Plays a text script into an SDL virtual joystick. Each Frame drains the bytes added to the file
 * into partial_, moves finished lines to pending_, and runs them in order until one sets wait_ or
 * none are left. FromEnvironment hands the open file and joystick to the pad only once both are
 * ready; from then on the pad owns them and its destructor gives them back.
 */
#include "platform/sdl/SdlVirtualPad.h"

#include <cstdlib>
#include <sstream>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr Uint32 kEveryButton = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
// One low bit per axis: with SDL's six axes, 1 << 6 is 64, and 64 - 1 = 63 sets bits 0 to 5. The
// count must stay below 32 for the shift to hold.
constexpr Uint32 kEveryAxis = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
constexpr size_t kReadChunk = 4096;

}  // namespace

std::unique_ptr<SdlVirtualPad> SdlVirtualPad::FromEnvironment() {
  const char* path = std::getenv(kVariable);
  if (!path || !*path)
    return nullptr;
  std::FILE* file = std::fopen(path, "r");
  if (!file) {
    LogError("virtual pad: cannot read ", path);
    return nullptr;
  }
  // Every controller button and axis, in SDL's own order: SDL maps such a joystick as a
  // controller by itself.
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.button_mask = kEveryButton;
  desc.axis_mask = kEveryAxis;
  desc.name = "Cazaplacas virtual pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  SDL_Joystick* joystick = index < 0 ? nullptr : SDL_JoystickOpen(index);
  if (!joystick) {
    LogError("virtual pad: SDL refused it: ", SDL_GetError());
    // A device stays attached when opening it fails, so it is detached here, after the error is
    // logged, since this call may replace SDL's error text.
    if (index >= 0)
      SDL_JoystickDetachVirtual(index);
    std::fclose(file);
    return nullptr;
  }
  LogInfo("virtual pad attached, playing ", path);
  return std::unique_ptr<SdlVirtualPad>(
      new SdlVirtualPad(file, joystick, SDL_JoystickInstanceID(joystick)));
}

SdlVirtualPad::SdlVirtualPad(std::FILE* file, SDL_Joystick* joystick, SDL_JoystickID id)
    : file_(file), joystick_(joystick), id_(id) {}

SdlVirtualPad::~SdlVirtualPad() {
  SDL_JoystickClose(joystick_);
  // Device indexes shift as controllers come and go, so the one from the attach may be stale; the
  // instance ID still finds the right device.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
      SDL_JoystickDetachVirtual(i);
      break;
    }
  }
  std::fclose(file_);
}

void SdlVirtualPad::Frame() {
  ReadNew();
  if (wait_ > 0) {
    --wait_;
    return;
  }
  while (!pending_.empty() && wait_ == 0) {
    const std::string line = std::move(pending_.front());
    pending_.pop_front();
    Act(line);
  }
}

void SdlVirtualPad::ReadNew() {
  char chunk[kReadChunk];
  // At the end of the file so far; clearing the end mark lets the next read see what was added.
  std::clearerr(file_);
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file_)) > 0) {
    // A chunk can end mid-line: "button a do" waits in partial_ until "wn" and a newline arrive,
    // so a half-written line is not run.
    partial_.append(chunk, n);
    size_t end;
    while ((end = partial_.find('\n')) != std::string::npos) {
      pending_.push_back(partial_.substr(0, end));
      partial_.erase(0, end + 1);
    }
  }
}

void SdlVirtualPad::Act(const std::string& line) {
  // Blank and comment lines count too, so the number in a warning matches the line in the file.
  ++lineNumber_;
  std::istringstream in(line);
  std::string verb, name, state;
  if (!(in >> verb) || verb[0] == '#')
    return;
  long value = 0;
  bool ok = false;
  if (verb == "button" && in >> name >> state && (state == "down" || state == "up")) {
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
    ok = b != SDL_CONTROLLER_BUTTON_INVALID &&
         SDL_JoystickSetVirtualButton(joystick_, b, state == "down" ? 1 : 0) == 0;
  } else if (verb == "axis" && in >> name >> value && value >= SDL_JOYSTICK_AXIS_MIN &&
             value <= SDL_JOYSTICK_AXIS_MAX) {
    const SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(name.c_str());
    // The range test above keeps this cast exact; 40000 would otherwise wrap to -25536.
    ok = a != SDL_CONTROLLER_AXIS_INVALID &&
         SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(value)) == 0;
  } else if (verb == "wait" && in >> value && value >= 0) {
    wait_ = value;
    ok = true;
  }
  std::string extra;
  if (ok && in >> extra)
    ok = false;
  if (!ok)
    LogWarn("virtual pad: line ", lineNumber_, " skipped: '", line, "'");
}

}  // namespace engine
