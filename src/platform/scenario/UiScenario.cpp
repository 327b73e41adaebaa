// The scripted driver's hold on the UI: press/release/click go through the same hit testing as
// a finger, stick sets the scene's joystick (when a finger could reach it), key goes through the
// game's key bindings, and the text/interactable queries read elements.
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scenario/Install.h"
#include "platform/scenario/Scenario.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

bool PointerDriver(World& world, const std::string& name, PointerAction action,
                   std::string& error) {
  GameObject* o = Scenario::Resolve(world, name);
  UiButton* b = o ? o->Get<UiButton>() : nullptr;
  if (!b) {
    error = "no button " + name;
    return false;
  }
  Ui& ui = world.GetService<Ui>();
  switch (action) {
    case PointerAction::Press:
      ui.PressButton(*b);
      break;
    case PointerAction::Release:
      ui.ReleaseButton(*b);
      break;
    case PointerAction::Click:
      ui.ClickButton(*b);
      break;
  }
  return true;
}

bool StickDriver(World& world, float h, float v, std::string& error) {
  Ui& ui = world.GetService<Ui>();
  UiJoystick* j = ui.FindJoystick();
  if (!j) {
    error = "no joystick";
    return false;
  }
  if (!ui.Reachable(*j)) {
    LogDebug("scenario: the joystick is hidden or covered; stick ", h, " ", v, " ignored");
    return true;
  }
  j->SetInput({h, v});
  return true;
}

bool KeyDriver(World& world, const std::string& key, bool down, std::string& error) {
  if (world.GetService<Shortcuts>().Input(key, down))
    return true;
  error = "key " + key + " is bound to nothing";
  return false;
}

template <class T>
T* Element(World& world, const std::string& name, const char* what, std::string& error) {
  GameObject* o = Scenario::Resolve(world, name);
  if (!o) {
    error = "no object " + name;
    return nullptr;
  }
  T* e = o->Get<T>();
  if (!e)
    error = std::string("no ") + what + " on " + name;
  return e;
}

bool TextQuery(World& world, const std::vector<std::string>& args, FieldValue& out,
               std::string& error) {
  const UiText* t = Element<UiText>(world, args[0], "text", error);
  if (t)
    out = t->text;
  return t != nullptr;
}

bool InteractableQuery(World& world, const std::vector<std::string>& args, FieldValue& out,
                       std::string& error) {
  const UiButton* b = Element<UiButton>(world, args[0], "button", error);
  if (b)
    out = b->interactable;
  return b != nullptr;
}

// Where a finger would press the element: its centre in screen pixels, "x y", for tests that
// drive a real window (the scripted screen is the UI's default size).
bool CentreQuery(World& world, const std::vector<std::string>& args, FieldValue& out,
                 std::string& error) {
  const UiElement* e = Element<UiElement>(world, args[0], "UI element", error);
  if (!e)
    return false;
  const Vec2 c = world.GetService<Ui>().ScreenRect(*e).Centre();
  out = std::to_string(static_cast<int>(c.x + 0.5f)) + " " +
        std::to_string(static_cast<int>(c.y + 0.5f));
  return true;
}

// The screen the scene lays out on, "width height" in pixels.
bool ScreenQuery(World& world, const std::vector<std::string>&, FieldValue& out, std::string&) {
  const Vec2 s = world.GetService<Ui>().ScreenSize();
  out = std::to_string(static_cast<int>(s.x)) + " " + std::to_string(static_cast<int>(s.y));
  return true;
}

// The button the keys' focus is on, by name; "none" when none is.
bool FocusQuery(World& world, const std::vector<std::string>&, FieldValue& out, std::string&) {
  const UiButton* b = world.GetService<Shortcuts>().Focused();
  out = b ? b->Object().name : std::string("none");
  return true;
}

}  // namespace

void InstallUiDrivers() {
  Scenario::SetPointerDriver(PointerDriver);
  Scenario::SetStickDriver(StickDriver);
  Scenario::SetKeyDriver(KeyDriver);
  Scenario::AddQuery("text", 1, TextQuery);
  Scenario::AddQuery("interactable", 1, InteractableQuery);
  Scenario::AddQuery("centre", 1, CentreQuery);
  Scenario::AddQuery("screen", 0, ScreenQuery);
  Scenario::AddQuery("focus", 0, FocusQuery);
}
}  // namespace engine
