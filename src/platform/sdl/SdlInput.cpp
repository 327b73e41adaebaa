#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/InputMap.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlInternal.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

// Finger ids count up from kFirstFingerPointer (1000), so the mouse's fixed id does not meet one.
constexpr int64_t kMousePointer = 1;

}  // namespace

SdlSession::SdlSession(World& world, SDL_Window* window, SDL_Renderer* renderer)
    : world_(world), window_(window), renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_)
    LogError("no text: ", TTF_GetError());
  LoadArt();
  // Takes the first game controller that opens. One plugged in later is taken by the device event,
  // if pad_ is still null then.
  for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) {
    if (SDL_IsGameController(i))
      pad_ = SDL_GameControllerOpen(i);
  }
}

SdlSession::~SdlSession() {
  for (auto& [key, t] : texts_)
    SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : scaled_)
    SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : silhouettes_) {
    if (t)
      SDL_DestroyTexture(t);
  }
  for (auto& [key, a] : art_) {
    // Each frame's texture is stored twice (its own name and, for the first, the sprite's).
    if (key.find('/') == std::string::npos)
      continue;
    SDL_DestroyTexture(a.texture);
    if (a.mirrored)
      SDL_DestroyTexture(a.mirrored);
  }
  for (auto& [size, f] : fonts_) {
    if (f)
      TTF_CloseFont(f);
  }
  if (pad_)
    SDL_GameControllerClose(pad_);
  // Fonts have to be closed before TTF_Quit, which is owed only after a TTF_Init that worked.
  if (ttfReady_)
    TTF_Quit();
}

// A touch down gets a new id even when the finger's old entry is still there, so a missed release
// cannot join two touches into one. Moves and releases look the id up, and get a fresh one if
// there is no entry. The first touch is 1000, the next 1001.
int64_t SdlSession::FingerPointer(SDL_TouchID touch, SDL_FingerID finger, bool down) {
  const auto key = std::make_pair(touch, finger);
  auto it = fingers_.find(key);
  if (it == fingers_.end() || down)
    it = fingers_.insert_or_assign(key, nextFinger_++).first;
  return it->second;
}

Ui& SdlSession::GetUi() {
  return world_.GetService<Ui>();
}

// Window size and output size differ on high-density displays: with a window 800 wide and an
// output 1600 wide, x 100 becomes 200. The max with 1 prevents a division by zero.
Vec2 SdlSession::ToScreen(float windowX, float windowY) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  return {windowX * static_cast<float>(ow) / std::max(ww, 1),
          windowY * static_cast<float>(oh) / std::max(wh, 1)};
}

void SdlSession::PumpEvents() {
  // Pointers are hit-tested against this frame's screen, even right after a resize.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  GetUi().SetScreenSize(static_cast<float>(w), static_cast<float>(h));
  SDL_Event e;
  while (SDL_PollEvent(&e))
    HandleEvent(e);
}

// Callers change one flag and pass the other as it stands, so a window both minimised and
// unfocused stays suspended until both are undone. Nothing is reported unless the combined state
// changes.
void SdlSession::SetSuspended(bool minimised, bool focused) {
  const bool was = Suspended();
  minimised_ = minimised;
  focused_ = focused;
  if (was == Suspended())
    return;
  LogInfo(Suspended() ? "window in the background: game suspended" : "window back: game resumed");
  if (onSuspend)
    onSuspend(Suspended());
  if (Suspended()) {
    // Press and release go together, so the binding fires without being left held while the game
    // steps no frames.
    Shortcuts& shortcuts = world_.GetService<Shortcuts>();
    shortcuts.Input(InputMap::kBackground, true);
    shortcuts.Input(InputMap::kBackground, false);
  }
}

void SdlSession::HandleEvent(const SDL_Event& e) {
  Ui& ui = GetUi();
  switch (e.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    // A phone's app sent away and brought back.
    case SDL_APP_WILLENTERBACKGROUND:
      SetSuspended(true, focused_);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetSuspended(false, focused_);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        SetSuspended(minimised_, false);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        SetSuspended(minimised_, true);
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        SetSuspended(true, focused_);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED)
        SetSuspended(false, focused_);
      // A browser tab sent behind another, or a phone's screen turned off, hides the page. Until
      // the first frame the hiding is the renderer's setting up (it may make the window anew).
      if (e.window.event == SDL_WINDOWEVENT_HIDDEN && drawn_)
        SetSuspended(true, focused_);
      if (e.window.event == SDL_WINDOWEVENT_SHOWN && drawn_)
        SetSuspended(false, focused_);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      // Touch screens also send mouse events for each finger; the finger events count.
      if (e.button.which == SDL_TOUCH_MOUSEID)
        break;
      if (e.type == SDL_MOUSEMOTION) {
        if (!(e.motion.state & SDL_BUTTON_LMASK))
          break;
        const Vec2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        ui.PointerMove(kMousePointer, p.x, p.y);
        break;
      }
      if (e.button.button != SDL_BUTTON_LEFT)
        break;
      const Vec2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      LogInfo("pointer ", e.type == SDL_MOUSEBUTTONDOWN ? "down" : "up", " at ", p.x, " ", p.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        ui.PointerDown(kMousePointer, p.x, p.y);
      } else {
        ui.PointerUp(kMousePointer, p.x, p.y);
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
        break;
      int ow = 1, oh = 1;
      SDL_GetRendererOutputSize(renderer_, &ow, &oh);
      const float x = e.tfinger.x * ow, y = e.tfinger.y * oh;
      const int64_t id =
          FingerPointer(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (e.type == SDL_FINGERDOWN)
        ui.PointerDown(id, x, y);
      if (e.type == SDL_FINGERMOTION)
        ui.PointerMove(id, x, y);
      if (e.type == SDL_FINGERUP) {
        ui.PointerUp(id, x, y);
        fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(e.key);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      if (!pad_)
        pad_ = SDL_GameControllerOpen(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pad_ && SDL_GameControllerGetJoystick(pad_) &&
          SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        PadRemoved();
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      HandlePad(e);
      break;
    default:
      break;
  }
}

}  // namespace engine
