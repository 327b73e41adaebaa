// Keys and pad inputs: the window's own keys (fullscreen) act here; every other key and pad input
// goes by its name to the game's bindings.
#include <SDL.h>

#include "platform/sdl/SdlInternal.h"
#include "platform/ui/Shortcuts.h"

namespace engine {
namespace {

// Scales SDL's 16-bit axis values to about -1 to 1: 32767 becomes 1 and 16384 about 0.5.
constexpr float kPadAxisMax = 32767.0f;
constexpr const char* kPadStick = "PadLeftStick";

struct PadName {
  SDL_GameControllerButton button;
  const char* name;
};
constexpr PadName kPadNames[] = {
    {SDL_CONTROLLER_BUTTON_A, "PadA"},
    {SDL_CONTROLLER_BUTTON_B, "PadB"},
    {SDL_CONTROLLER_BUTTON_X, "PadX"},
    {SDL_CONTROLLER_BUTTON_Y, "PadY"},
    {SDL_CONTROLLER_BUTTON_BACK, "PadBack"},
    {SDL_CONTROLLER_BUTTON_START, "PadStart"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "PadLeftShoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "PadRightShoulder"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "PadUp"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "PadDown"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "PadLeft"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "PadRight"},
};

// Null for a button not in the table, which HandlePad then ignores.
const char* PadButtonName(Uint8 button) {
  for (const PadName& p : kPadNames) {
    if (p.button == button)
      return p.name;
  }
  return nullptr;
}

}  // namespace

void SdlSession::HandleKey(const SDL_KeyboardEvent& key) {
  // Auto-repeat is dropped, so a held key reaches the bindings as a single press.
  if (key.repeat)
    return;
  const bool down = key.type == SDL_KEYDOWN;
  const SDL_Keycode k = key.keysym.sym;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
    if (down) {
      const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    // Returns for the release too, so letting go of F11 does not reach the game as a key.
    return;
  }
  world_.GetService<Shortcuts>().Input(SDL_GetKeyName(k), down);
}

// SDL reports one axis per event, so padStick_ keeps the other half and the binding gets the whole
// stick each time. SDL's y grows downwards and is negated, making up positive. Other axes, such as
// triggers, leave before Axis is called.
void SdlSession::HandlePad(const SDL_Event& e) {
  Shortcuts& shortcuts = world_.GetService<Shortcuts>();
  if (e.type == SDL_CONTROLLERAXISMOTION) {
    const float v = e.caxis.value / kPadAxisMax;
    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
      padStick_.x = v;
    else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
      padStick_.y = -v;
    else
      return;
    shortcuts.Axis(kPadStick, padStick_);
    return;
  }
  if (const char* name = PadButtonName(e.cbutton.button))
    shortcuts.Input(name, e.type == SDL_CONTROLLERBUTTONDOWN);
}

// No centring event can be relied on from an unplugged pad, so zero is sent here; otherwise the
// last tilt would stay in force.
void SdlSession::PadRemoved() {
  padStick_ = {};
  world_.GetService<Shortcuts>().Axis(kPadStick, padStick_);
}

}  // namespace engine
