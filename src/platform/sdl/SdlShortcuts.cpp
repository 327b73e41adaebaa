// Keys and pad buttons: each stands for an on-screen button (or the joystick) and presses it
// through the same hit testing as a finger.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/InputMap.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlInternal.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

// Below this fraction of its travel the pad's stick counts as centred.
constexpr float kPadDeadZone = 0.2f;
constexpr float kPadAxisMax = 32767.0f;
constexpr int kWeaponKeys = 5;

}  // namespace

void SdlSession::HandleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat)
    return;
  const bool down = key.type == SDL_KEYDOWN;
  const SDL_Keycode k = key.keysym.sym;
  switch (k) {
    case SDLK_a:
    case SDLK_LEFT:
      keyLeft_ = down;
      UpdateStick();
      return;
    case SDLK_d:
    case SDLK_RIGHT:
      keyRight_ = down;
      UpdateStick();
      return;
    case SDLK_w:
    case SDLK_UP:
      keyUp_ = down;
      UpdateStick();
      return;
    case SDLK_s:
    case SDLK_DOWN:
      keyDown_ = down;
      UpdateStick();
      return;
    case SDLK_SPACE:
    case SDLK_j:
      TriggerAction("fire", down);
      return;
    default:
      break;
  }
  if (!down)
    return;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  if (k >= SDLK_1 && k < SDLK_1 + kWeaponKeys) {
    TriggerAction("weapon" + std::to_string(k - SDLK_1 + 1), true);
  } else if (k == SDLK_k) {
    TriggerAction("knife", true);
  } else if (k == SDLK_e) {
    TriggerAction("hack", true);
  } else if (k == SDLK_ESCAPE) {
    TriggerAction("pause", true);
  } else if (k == SDLK_m) {
    TriggerAction("mute", true);
  }
}

void SdlSession::HandlePad(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERAXISMOTION) {
    const float v = e.caxis.value / kPadAxisMax;
    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
      padStick_.x = v;
    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
      padStick_.y = -v;
    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
      UpdateStick();
    return;
  }
  const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
  switch (e.cbutton.button) {
    case SDL_CONTROLLER_BUTTON_A:
      TriggerAction("fire", down);
      break;
    case SDL_CONTROLLER_BUTTON_X:
      if (down)
        TriggerAction("knife", true);
      break;
    case SDL_CONTROLLER_BUTTON_START:
      if (down)
        TriggerAction("pause", true);
      break;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      if (down)
        StepWheel(-1);
      break;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      if (down)
        StepWheel(1);
      break;
    default:
      break;
  }
}

void SdlSession::UpdateStick() {
  UiJoystick* stick = GetUi().FindJoystick();
  if (!stick)
    return;
  Vec2 raw{static_cast<float>(keyRight_) - static_cast<float>(keyLeft_),
           static_cast<float>(keyUp_) - static_cast<float>(keyDown_)};
  if (raw.x == 0 && raw.y == 0 && padStick_.Length() > kPadDeadZone)
    raw = padStick_;
  const bool active = raw.x != 0 || raw.y != 0;
  // A finger on the on-screen stick wins over keys and pad.
  if (stick->Held())
    return;
  if (active) {
    stick->SetInput(raw);
    stickFromKeys_ = true;
  } else if (stickFromKeys_) {
    stick->Release();
    stickFromKeys_ = false;
  }
}

void SdlSession::TriggerAction(const std::string& action, bool down) {
  Ui& ui = GetUi();
  if (action == "fire") {
    // Space, J and the pad's A all hold the one fire button: it is pressed when the first of
    // them goes down and let go when the last comes up.
    if (down) {
      if (fireHolders_++ > 0)
        return;
      for (const std::string& name : InputMap::Buttons(action)) {
        if (world_.Find(name) && ui.PressButton(name)) {
          fireButton_ = name;
          break;
        }
      }
    } else if (fireHolders_ > 0 && --fireHolders_ == 0 && !fireButton_.empty()) {
      ui.ReleaseButton(fireButton_);
      fireButton_.clear();
    }
    return;
  }
  // The first button of the list that shows is the one the key stands for.
  const std::vector<std::string>& wheel = InputMap::Buttons("wheel");
  for (const std::string& name : InputMap::Buttons(action)) {
    if (world_.Find(name)) {
      ui.ClickButton(name);
      // The shoulder buttons step on from a weapon picked by its number key.
      const auto at = std::find(wheel.begin(), wheel.end(), name);
      if (at != wheel.end())
        wheelIndex_ = static_cast<int>(at - wheel.begin());
      return;
    }
  }
}

bool SdlSession::Reachable(const std::string& name) {
  const GameObject* o = world_.Find(name);
  const UiButton* button = o ? o->Get<UiButton>() : nullptr;
  if (!button || !button->interactable || !button->Enabled())
    return false;
  Ui& ui = GetUi();
  return ui.HitTest(ui.ScreenRect(*button).Centre()) == button;
}

void SdlSession::StepWheel(int delta) {
  const std::vector<std::string>& wheel = InputMap::Buttons("wheel");
  const int n = static_cast<int>(wheel.size());
  // Locked, hidden or covered slots are stepped over, at most once round the wheel.
  for (int tries = 0; tries < n; ++tries) {
    wheelIndex_ = ((wheelIndex_ + delta) % n + n) % n;
    if (Reachable(wheel[static_cast<size_t>(wheelIndex_)])) {
      GetUi().ClickButton(wheel[static_cast<size_t>(wheelIndex_)]);
      return;
    }
  }
}

}  // namespace engine
