#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Avisos.h"
#include "Pasos.h"
#include "platform/core/InputMap.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/scenario/Scenario.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/Ui.h"

namespace {

using namespace engine;

// Counts what the buttons bound to it report; notes what its frame hook saw.
class MandosUi : public Component {
 public:
  int pulsa = 0, suelta = 0, clic = 0;
  int pulsaVistoEnFrame = -1;
  void Pulsa() { ++pulsa; }
  void Suelta() { ++suelta; }
  void Clic() { ++clic; }

 protected:
  void OnFrame() override {
    if (pulsaVistoEnFrame < 0 && pulsa > 0)
      pulsaVistoEnFrame = static_cast<int>(GetWorld().FrameCount());
  }
};
const bool kRegistered = RegisterClass<MandosUi>("MandosUi", [](ClassBuilder<MandosUi>& c) {
  c.Operation("Pulsa", &MandosUi::Pulsa)
      .Operation("Suelta", &MandosUi::Suelta)
      .Operation("Clic", &MandosUi::Clic);
});

struct UiScene : caza::prueba::Pasos {
  World world;
  Ui& ui = world.GetService<Ui>();
  GameObject& canvas = world.CreateObject("Canvas");
  GameObject& mandos = world.CreateObject("Mandos");
  MandosUi* counts = mandos.Add<MandosUi>();

  UiScene() : Pasos(world) { canvas.Add<Canvas>(); }

  UiButton& Button(const std::string& name, UiAnchor anchor, Vec2 offset, Vec2 size = {200, 200},
                   GameObject* parent = nullptr) {
    GameObject& o = world.CreateObject(name, parent ? parent : &canvas);
    auto* b = o.Add<UiButton>();
    b->Place(anchor, offset, size);
    b->OnPress({&mandos, "MandosUi", "Pulsa"}).OnRelease({&mandos, "MandosUi", "Suelta"});
    b->OnClick({&mandos, "MandosUi", "Clic"});
    return *b;
  }
  UiJoystick& Stick() {
    GameObject& o = world.CreateObject("Joystick", &canvas);
    auto* j = o.Add<UiJoystick>();
    j->Place(UiAnchor::BottomLeft, {100, -100}, {400, 400});  // centre (300, 780), radius 200
    return *j;
  }
  Vec2 Centre(const UiElement& e) const { return ui.ScreenRect(e).Centre(); }
};
struct UiFixture : ::testing::Test, UiScene {};

TEST_F(UiFixture, PointerEventsAreHandledAtTheStartOfTheNextFrame) {
  UiButton& fire = Button("Fuego", UiAnchor::BottomRight, {-50, -50});
  const Vec2 c = Centre(fire);
  ui.PointerDown(7, c.x, c.y);
  EXPECT_EQ(counts->pulsa, 0);
  Frames(1);
  EXPECT_EQ(counts->pulsa, 1);
  // The frame hooks of that same frame already saw the press.
  EXPECT_EQ(counts->pulsaVistoEnFrame, static_cast<int>(world.FrameCount()));
  EXPECT_EQ(fire.Look(), UiLook::Pressed);
}

TEST_F(UiFixture, TwoPointersHoldTheJoystickAndTheFireButtonAtOnce) {
  UiJoystick& stick = Stick();
  UiButton& fire = Button("Fuego", UiAnchor::BottomRight, {-50, -50});
  const Vec2 f = Centre(fire);

  ui.PointerDown(1, 300, 780);
  ui.PointerMove(1, 400, 780);  // half a push to the right
  ui.PointerDown(2, f.x, f.y);
  Frames(1);
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
  EXPECT_EQ(counts->pulsa, 1);

  // The stick's finger wanders over the fire button: the stick keeps it, the button is not pressed
  // again.
  ui.PointerMove(1, f.x, f.y);
  ui.PointerUp(2, f.x, f.y);
  Frames(1);
  EXPECT_EQ(counts->pulsa, 1);
  EXPECT_EQ(counts->suelta, 1);
  EXPECT_EQ(counts->clic, 1);
  EXPECT_NEAR(std::hypot(stick.Horizontal(), stick.Vertical()), 1.0f, 1e-5f);
  EXPECT_GT(stick.Horizontal(), 0.99f);
  EXPECT_TRUE(stick.Held());

  ui.PointerUp(1, f.x, f.y);
  Frames(1);
  EXPECT_FALSE(stick.Held());
  EXPECT_EQ(stick.Horizontal(), 0.0f);
  EXPECT_EQ(stick.Vertical(), 0.0f);
  EXPECT_EQ(counts->pulsa, 1);
}

TEST_F(UiFixture, APointerThatSlidesOffStillReleasesButDoesNotClick) {
  UiButton& fire = Button("Fuego", UiAnchor::BottomRight, {-50, -50});
  const Vec2 c = Centre(fire);
  ui.PointerDown(3, c.x, c.y);
  ui.PointerMove(3, 10, 10);
  Frames(1);
  EXPECT_EQ(fire.Look(), UiLook::Normal);
  ui.PointerUp(3, 10, 10);
  Frames(1);
  EXPECT_EQ(counts->pulsa, 1);
  EXPECT_EQ(counts->suelta, 1);
  EXPECT_EQ(counts->clic, 0);
}

TEST_F(UiFixture, AHeldButtonThatIsHiddenLetsGo) {
  UiButton& fire = Button("Fuego", UiAnchor::BottomRight, {-50, -50});
  const Vec2 c = Centre(fire);
  ui.PointerDown(3, c.x, c.y);
  Frames(1);
  fire.Object().SetActive(false);
  Frames(1);
  EXPECT_EQ(counts->suelta, 1);
  EXPECT_FALSE(fire.Held());
  ui.PointerUp(3, c.x, c.y);
  Frames(1);
  EXPECT_EQ(counts->suelta, 1);
  EXPECT_EQ(counts->clic, 0);
}

// Each case leaves the button unable to react; a finger at its centre and the named shortcut
// both find nothing to press, and nothing else reacts in its place.
TEST_F(UiFixture, ButtonsThatMustNotReact) {
  struct Case {
    const char* what;
    std::function<void(UiScene&, UiButton&)> setUp;
  };
  const std::vector<Case> cases = {
      {"hidden", [](UiScene&, UiButton& b) { b.Object().SetActive(false); }},
      {"parent hidden",
       [](UiScene& f, UiButton& b) {
         GameObject& panel = f.world.CreateObject("Panel", &f.canvas);
         panel.Add<UiPanel>()->Stretch();
         b.Object().SetParent(&panel);
         panel.SetActive(false);
       }},
      {"not interactable", [](UiScene&, UiButton& b) { b.interactable = false; }},
      {"component disabled", [](UiScene&, UiButton& b) { b.SetEnabled(false); }},
      {"covered",
       [](UiScene& f, UiButton&) {
         GameObject& cover = f.world.CreateObject("Tapa", &f.canvas);
         cover.Add<UiImage>()->Place(UiAnchor::Centre, {}, {600, 600});
       }},
  };
  for (const Case& c : cases) {
    UiScene f;
    UiButton& b = f.Button("Boton", UiAnchor::Centre, {});
    const Vec2 at = f.Centre(b);
    c.setUp(f, b);
    f.ui.PointerDown(1, at.x, at.y);
    f.ui.PointerUp(1, at.x, at.y);
    f.Frames(1);
    EXPECT_TRUE(f.ui.ClickButton("Boton")) << c.what;
    f.Frames(1);
    EXPECT_EQ(f.counts->pulsa + f.counts->suelta + f.counts->clic, 0) << c.what;
  }
}

TEST_F(UiFixture, ADisabledButtonStillCoversWhatLiesBelow) {
  Button("Abajo", UiAnchor::Centre, {});
  UiButton& top = Button("Arriba", UiAnchor::Centre, {});
  top.SetEnabled(false);
  ui.PointerDown(1, 960, 540);
  ui.PointerUp(1, 960, 540);
  Frames(1);
  EXPECT_EQ(counts->clic, 0);
  EXPECT_FALSE(ui.ClickButton("Nadie"));
}

TEST_F(UiFixture, APointerOnAButtonsLabelReachesTheButton) {
  UiButton& b = Button("Boton", UiAnchor::Centre, {});
  GameObject& label = world.CreateObject("Etiqueta", &b.Object());
  auto* img = label.Add<UiImage>();
  img->Stretch();
  ui.ClickButton(b);
  Frames(1);
  EXPECT_EQ(counts->clic, 1);
}

TEST_F(UiFixture, AnchoringKeepsCornersAtTwoAspectRatios) {
  UiButton& corner = Button("Esquina", UiAnchor::BottomRight, {-40, -40}, {200, 100});
  UiButton& top = Button("Arriba", UiAnchor::TopLeft, {40, 40}, {200, 100});
  UiButton& mid = Button("Centro", UiAnchor::Centre, {0, 0}, {200, 100});
  GameObject& panelObject = world.CreateObject("Panel", &canvas);
  auto* panel = panelObject.Add<UiPanel>();
  panel->Stretch(20);
  UiButton& inPanel = Button("EnPanel", UiAnchor::TopRight, {0, 0}, {100, 100}, &panelObject);

  struct Expected {
    Vec2 screen;
    UiRect corner, top, mid, panel, inPanel;
  };
  const std::vector<Expected> table = {
      // 16:9 at the reference size: one pixel per reference pixel.
      {{1920, 1080},
       {1680, 940, 200, 100},
       {40, 40, 200, 100},
       {860, 490, 200, 100},
       {20, 20, 1880, 1040},
       {1800, 20, 100, 100}},
      // A 20:9 phone at 720 pixels tall: 2/3 scale, 2400 reference pixels across.
      {{1600, 720},
       {2160 * 2 / 3.0f, 940 * 2 / 3.0f, 200 * 2 / 3.0f, 100 * 2 / 3.0f},
       {40 * 2 / 3.0f, 40 * 2 / 3.0f, 200 * 2 / 3.0f, 100 * 2 / 3.0f},
       {1100 * 2 / 3.0f, 490 * 2 / 3.0f, 200 * 2 / 3.0f, 100 * 2 / 3.0f},
       {20 * 2 / 3.0f, 20 * 2 / 3.0f, 2360 * 2 / 3.0f, 1040 * 2 / 3.0f},
       {2280 * 2 / 3.0f, 20 * 2 / 3.0f, 100 * 2 / 3.0f, 100 * 2 / 3.0f}},
  };
  auto near = [](const UiRect& a, const UiRect& b) {
    constexpr float kTolerance = 0.01f;
    return std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance &&
           std::fabs(a.w - b.w) < kTolerance && std::fabs(a.h - b.h) < kTolerance;
  };
  for (const Expected& e : table) {
    ui.SetScreenSize(e.screen.x, e.screen.y);
    EXPECT_TRUE(near(ui.ScreenRect(corner), e.corner)) << e.screen.x;
    EXPECT_TRUE(near(ui.ScreenRect(top), e.top)) << e.screen.x;
    EXPECT_TRUE(near(ui.ScreenRect(mid), e.mid)) << e.screen.x;
    EXPECT_TRUE(near(ui.ScreenRect(*panel), e.panel)) << e.screen.x;
    EXPECT_TRUE(near(ui.ScreenRect(inPanel), e.inPanel)) << e.screen.x;

    // The draw list agrees, in tree order, and a finger on the corner button reaches it.
    Frames(1);
    const std::vector<UiDrawItem> items = ui.DrawList();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].element, &corner);
    EXPECT_TRUE(near(items[0].rect, e.corner));
    EXPECT_EQ(items[4].element, &inPanel);
    const Vec2 c = e.corner.Centre();
    EXPECT_EQ(ui.HitTest(c), &corner);
  }
  caza::prueba::AvisosEsperados avisos;
  ui.SetScreenSize(0, 500);
  EXPECT_EQ(ui.ScreenSize().x, 1600);
  EXPECT_THAT(avisos.Lineas(), ::testing::ElementsAre("Ui: screen size 0 x 500 refused"));
}

TEST_F(UiFixture, JoystickDeadZoneLimitsAndRelease) {
  UiJoystick& stick = Stick();
  stick.deadZone = 0.2f;
  struct Push {
    Vec2 to;  // screen pixels; the centre is (300, 780) and the radius 200
    float h, v;
  };
  const std::vector<Push> pushes = {
      {{330, 780}, 0, 0},     // 0.15 of the way: inside the dead zone
      {{400, 780}, 0.5f, 0},  // half way right
      {{300, 680}, 0, 0.5f},  // half way up reads positive
      {{900, 780}, 1, 0},     // far beyond the rim: capped at 1
      {{100, 980}, -0.70710677f, -0.70710677f},
  };
  ui.PointerDown(1, 300, 780);
  for (const Push& p : pushes) {
    ui.PointerMove(1, p.to.x, p.to.y);
    Frames(1);
    EXPECT_NEAR(stick.Horizontal(), p.h, 1e-5f) << p.to.x << "," << p.to.y;
    EXPECT_NEAR(stick.Vertical(), p.v, 1e-5f) << p.to.x << "," << p.to.y;
  }
  ui.PointerUp(1, 100, 980);
  Frames(1);
  EXPECT_EQ(stick.Horizontal(), 0.0f);
  EXPECT_EQ(stick.Vertical(), 0.0f);
  const UiDrawItem thumbAtRest = ui.DrawList().back();
  EXPECT_EQ(thumbAtRest.thumb.Centre(), (Vec2{300, 780}));

  // Axis options and snapping shape what it reports.
  stick.axes = UiAxes::Horizontal;
  stick.SetInput({0.3f, 0.9f});
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.3f);
  EXPECT_EQ(stick.Vertical(), 0.0f);
  stick.axes = UiAxes::Both;
  stick.snapX = stick.snapY = true;
  stick.SetInput({0.5f, 0.1f});
  EXPECT_EQ(stick.Horizontal(), 1.0f);
  EXPECT_EQ(stick.Vertical(), 0.0f);
}

// A floating stick starts where the finger lands anywhere in its catch area (here the left half,
// an element of the stick's own object), under the buttons laid over it; a fixed stick reads the
// same press as a push from its centre.
TEST_F(UiFixture, AFloatingStickStartsWhereTheFingerLands) {
  UiJoystick& stick = Stick();
  auto* zona = stick.Object().Add<UiPanel>();
  zona->anchorMin = {0, 0};
  zona->anchorMax = {0.5f, 1};
  zona->size = {};
  zona->blocksPointer = true;
  UiButton& knife = Button("Cuchillo", UiAnchor::TopLeft, {50, 50});
  stick.floating = true;
  struct Caso {
    const char* what;
    bool floating;
    Vec2 press, move;
    Vec2 origin;  // from the area's centre (300, 780)
    float h, v;   // after the move
  };
  const std::vector<Caso> casos = {
      {"floating, far from the stick", true, {700, 300}, {800, 300}, {400, -480}, 0.5f, 0},
      {"floating, on the stick's own area", true, {350, 800}, {350, 700}, {50, 20}, 0, 0.5f},
      {"fixed, on its area", false, {350, 780}, {350, 780}, {0, 0}, 0.25f, 0},
  };
  for (const Caso& c : casos) {
    stick.floating = c.floating;
    ui.PointerDown(1, c.press.x, c.press.y);
    Frames(1);
    EXPECT_EQ(stick.Origin(), c.origin) << c.what;
    EXPECT_EQ(stick.Horizontal(), c.floating ? 0.0f : 0.25f) << c.what << ": the landing pushes";
    ui.PointerMove(1, c.move.x, c.move.y);
    Frames(1);
    EXPECT_FLOAT_EQ(stick.Horizontal(), c.h) << c.what;
    EXPECT_FLOAT_EQ(stick.Vertical(), c.v) << c.what;
    // Base and thumb are drawn where the stick now sits.
    for (const UiDrawItem& item : ui.DrawList()) {
      if (item.element == &stick) {
        EXPECT_EQ(item.rect.Centre(), (Vec2{300, 780} + c.origin)) << c.what;
      }
    }
    ui.PointerUp(1, c.move.x, c.move.y);
    Frames(1);
    EXPECT_EQ(stick.Origin(), (Vec2{})) << c.what << ": back at rest";
  }
  // The button over the area keeps its presses; the other half is not the stick's.
  stick.floating = true;
  const Vec2 k = Centre(knife);
  ui.PointerDown(1, k.x, k.y);
  ui.PointerUp(1, k.x, k.y);
  ui.PointerDown(2, 1500, 500);
  Frames(1);
  EXPECT_EQ(counts->clic, 1);
  EXPECT_FALSE(stick.Held());
}

// Hidden, under a hidden parent or switched off, the stick lets go of a push and takes no other
// until it shows again; the scripted driver cannot reach it either.
TEST_F(UiFixture, AJoystickThatCannotBeSeenLetsGoAndTakesNoInput) {
  struct Case {
    const char* what;
    std::function<void(UiJoystick&, bool)> hide;  // hides (true) or shows (false) the stick
  };
  const std::vector<Case> cases = {
      {"hidden", [](UiJoystick& j, bool h) { j.Object().SetActive(!h); }},
      {"parent hidden", [](UiJoystick& j, bool h) { j.Object().Parent()->SetActive(!h); }},
      {"switched off", [](UiJoystick& j, bool h) { j.SetEnabled(!h); }},
  };
  for (const Case& c : cases) {
    UiScene f;
    GameObject& panel = f.world.CreateObject("Controles", &f.canvas);
    panel.Add<UiPanel>()->Stretch();
    UiJoystick& stick = f.Stick();
    stick.Object().SetParent(&panel);
    f.Frames(1);
    stick.SetInput({1, 0});
    c.hide(stick, true);
    EXPECT_EQ(stick.Horizontal(), 0.0f) << c.what;
    stick.SetInput({-1, 0});
    EXPECT_EQ(Scenario::Run("s", "stick -1 0", f.world), 0) << c.what;
    c.hide(stick, false);
    EXPECT_EQ(stick.Horizontal(), 0.0f) << c.what << ": no push survives the hiding";
  }
}

// Keys act through their bindings: two keys hold one button until the last comes up, a click
// goes to the first of its buttons that shows, and the joystick follows keys only while it is
// uncovered.
TEST_F(UiFixture, KeysActThroughTheirBindings) {
  Button("PruebaFuego", UiAnchor::Right, {-200, 0});
  Button("PruebaOculto", UiAnchor::Left, {200, 0}).Object().SetActive(false);
  Button("PruebaVisible", UiAnchor::Top, {0, 200});
  UiJoystick& stick = Stick();
  InputMap::BindHeld("pruebaFuego", {"PruebaFuego"});
  InputMap::Bind("pruebaClic", {"PruebaOculto", "PruebaVisible"});
  for (const char* key : {"PruebaF", "PruebaG"})
    InputMap::BindKey(key, "pruebaFuego");
  InputMap::BindKey("PruebaC", "pruebaClic");
  InputMap::BindKey("PruebaIzquierda", InputMap::kStickLeft);
  Shortcuts& keys = world.GetService<Shortcuts>();

  EXPECT_FALSE(keys.Input("PruebaSinNada", true));
  keys.Input("PruebaF", true);
  keys.Input("PruebaF", true);  // key repeat
  keys.Input("PruebaG", true);
  keys.Input("PruebaF", false);
  Frames(1);
  EXPECT_EQ(counts->pulsa, 1);
  EXPECT_EQ(counts->suelta, 0) << "G still holds fire";
  keys.Input("PruebaG", false);
  Frames(1);
  EXPECT_EQ(counts->suelta, 1);

  keys.Input("PruebaC", true);
  keys.Input("PruebaC", false);
  Frames(1);
  EXPECT_EQ(counts->pulsa, 2) << "the visible button took the click";

  keys.Input("PruebaIzquierda", true);
  Frames(1);
  EXPECT_EQ(stick.Horizontal(), -1.0f);
  GameObject& cover = world.CreateObject("Tapa", &canvas);
  cover.Add<UiImage>()->Stretch();
  Frames(1);
  EXPECT_EQ(stick.Horizontal(), 0.0f) << "covered: the push lets go";
  cover.SetActive(false);
  Frames(1);
  EXPECT_EQ(stick.Horizontal(), -1.0f);
  keys.Input("PruebaIzquierda", false);
  Frames(1);
  EXPECT_EQ(stick.Horizontal(), 0.0f);
}

// The pad's way through a menu: the focus skips what a finger could not press and wraps round;
// only a fresh press of a confirm key clicks it, never a game key whose own button has gone,
// and A, which is also fire, only once the panel has shown for its wait.
TEST_F(UiFixture, OnlyAConfirmKeyPressesTheFocusOnceItsPanelHasShown) {
  GameObject& panelObject = world.CreateObject("PruebaFocoPanel", &canvas);
  auto* panel = panelObject.Add<UiPanel>();
  panel->Stretch();
  panel->firstFocus = "PruebaFocoDos";
  UiButton& uno = Button("PruebaFocoUno", UiAnchor::Left, {200, 0}, {200, 200}, &panelObject);
  Button("PruebaFocoOculto", UiAnchor::Top, {0, 200}, {200, 200}, &panelObject)
      .Object()
      .SetActive(false);
  UiButton& dos = Button("PruebaFocoDos", UiAnchor::Right, {-200, 0}, {200, 200}, &panelObject);
  UiButton& disparo = Button("PruebaFocoDisparo", UiAnchor::Bottom, {0, -200});
  InputMap::Bind(InputMap::kFocus, {"PruebaFocoUno", "PruebaFocoOculto", "PruebaFocoDos"});
  InputMap::BindHeld("pruebaFocoFuego", {"PruebaFocoDisparo"});
  InputMap::BindKey("PruebaFocoEspacio", "pruebaFocoFuego");
  InputMap::BindKey("PruebaFocoA", "pruebaFocoFuego");
  InputMap::BindConfirm("PruebaFocoA", 0.3f);
  InputMap::BindConfirm("PruebaFocoEnter", 0);
  InputMap::BindKey("PruebaFocoSig", InputMap::kFocusNext);
  InputMap::BindKey("PruebaFocoAnt", InputMap::kFocusPrevious);
  Shortcuts& keys = world.GetService<Shortcuts>();
  auto tap = [&](const char* key) {
    keys.Input(key, true);
    keys.Input(key, false);
    Frames(1);
  };
  auto show = [&] {
    panelObject.SetActive(false);
    panelObject.SetActive(true);
    Frames(1);
  };
  panelObject.SetActive(false);
  Frames(1);
  show();
  EXPECT_EQ(keys.Focused(), nullptr) << "no key used yet: a touch player is shown no focus";
  panelObject.SetActive(false);

  tap("PruebaFocoA");
  EXPECT_EQ(counts->pulsa, 1) << "its own button shows: A fires";
  EXPECT_EQ(keys.Focused(), nullptr);
  counts->clic = 0;  // fire's own button took that one
  disparo.Object().SetActive(false);
  show();
  EXPECT_EQ(keys.Focused(), &dos) << "the panel's first focus";
  tap("PruebaFocoEspacio");
  tap("PruebaFocoEspacio");
  EXPECT_EQ(counts->clic, 0) << "fire's own key never presses a panel's button";
  tap("PruebaFocoA");
  EXPECT_EQ(counts->clic, 0) << "A, the panel just shown";
  keys.Input("PruebaFocoA", true);  // held down as the wait runs out
  Esperar(0.3);
  keys.Input("PruebaFocoA", false);
  Frames(1);
  EXPECT_EQ(counts->clic, 0) << "a press from before the wait ran out";
  tap("PruebaFocoA");
  EXPECT_EQ(counts->clic, 1) << "a fresh A once the panel has shown 0.3 s";
  EXPECT_EQ(counts->pulsa, 2) << "pressing the focus presses it, not fire";
  show();
  tap("PruebaFocoEnter");
  EXPECT_EQ(counts->clic, 2) << "Enter waits for nothing";

  tap("PruebaFocoSig");
  EXPECT_EQ(keys.Focused(), &uno) << "round from the last to the first";
  EXPECT_TRUE(uno.focused);
  EXPECT_FALSE(dos.focused);
  EXPECT_EQ(uno.Look(), UiLook::Focused);
  tap("PruebaFocoSig");
  EXPECT_EQ(keys.Focused(), &dos) << "the hidden one is stepped over";
  tap("PruebaFocoAnt");
  EXPECT_EQ(keys.Focused(), &uno);

  // Covered: a confirm moves the focus to what is left instead of clicking blind.
  GameObject& tapa = world.CreateObject("PruebaFocoTapa", &canvas);
  tapa.Add<UiImage>()->Place(UiAnchor::Left, {200, 0}, {300, 300});
  Frames(1);
  tap("PruebaFocoEnter");
  EXPECT_EQ(keys.Focused(), &dos);
  EXPECT_EQ(counts->clic, 2);

  dos.Object().Remove();
  Frames(1);
  EXPECT_EQ(keys.Focused(), nullptr) << "gone with its object";
}

TEST_F(UiFixture, ScenarioDriverPressesThroughTheSameRules) {
  UiButton& b = Button("Boton", UiAnchor::Centre, {});
  GameObject& textObject = world.CreateObject("Texto", &canvas);
  textObject.Add<UiText>()->text = "Hola mundo";
  Stick();
  EXPECT_EQ(Scenario::Run("s",
                          "press Boton\nrelease Boton\nclick Boton\nstick 0.5 0\n"
                          "expect text Texto Hola mundo\nexpect interactable Boton true\n",
                          world),
            0);
  EXPECT_EQ(counts->pulsa, 2);
  EXPECT_EQ(counts->suelta, 2);
  EXPECT_EQ(counts->clic, 2);  // a press and a release over the button make a click too
  EXPECT_FLOAT_EQ(world.GetService<Ui>().FindJoystick()->Horizontal(), 0.5f);
  b.interactable = false;
  EXPECT_EQ(Scenario::Run("s", "click Boton\nexpect interactable Boton false\n", world), 0);
  EXPECT_EQ(counts->clic, 2);
  for (const char* bad :
       {"click Nadie", "press Texto", "expect text Boton x", "expect interactable Texto true"}) {
    EXPECT_EQ(Scenario::Run("s", bad, world), 2) << bad;
  }
}

}  // namespace
