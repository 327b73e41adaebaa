// The bot's fingers reach the controls only as a finger would: through the UI's hit testing, at
// the control's place on screen, one frame after they touch.
#include <gtest/gtest.h>

#include <string>

#include "Pasos.h"
#include "autoplay/Dedos.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace caza::autoplay {
namespace {

using engine::UiAnchor;
using engine::Vec2;

// The buttons reach these counters by name, through the operations registered below, so a test
// reads how often each event fired and not merely that it did.
class Contador : public engine::Component {
 public:
  int pulsa = 0, suelta = 0, clic = 0;
  void Pulsa() { ++pulsa; }
  void Suelta() { ++suelta; }
  void Clic() { ++clic; }
};
// Initialised before main, so the class is known by the time a test wires a button to it. Boton
// repeats the names "ContadorDedos", "Pulsa", "Suelta" and "Clic" as strings, and both places must
// change together.
const bool kRegistrado =
    engine::RegisterClass<Contador>("ContadorDedos", [](engine::ClassBuilder<Contador>& c) {
      c.Operation("Pulsa", &Contador::Pulsa)
          .Operation("Suelta", &Contador::Suelta)
          .Operation("Clic", &Contador::Clic);
    });

struct Escena : prueba::Pasos {
  engine::World world;
  engine::GameObject& canvas = world.CreateObject("Canvas");
  engine::GameObject& mandos = world.CreateObject("Mandos");
  Contador* cuenta = mandos.Add<Contador>();
  Dedos dedos{world};

  Escena() : Pasos(world) { canvas.Add<engine::Canvas>(); }

  engine::UiButton& Boton(const std::string& nombre) {
    auto* b = world.CreateObject(nombre, &canvas).Add<engine::UiButton>();
    b->Place(UiAnchor::Centre, {}, {200, 200});
    b->OnPress({&mandos, "ContadorDedos", "Pulsa"}).OnRelease({&mandos, "ContadorDedos", "Suelta"});
    b->OnClick({&mandos, "ContadorDedos", "Clic"});
    return *b;
  }
  // A frame as the bot sees it: its fingers lift the taps of the frame before, then the world
  // runs.
  void AntesDelFrame() override { dedos.Tick(); }
};
struct DedosTest : ::testing::Test, Escena {};

TEST_F(DedosTest, ATapPressesAndReleasesOverTheButtonOnce) {
  Boton("Jugar");
  ASSERT_TRUE(dedos.Tocar("Jugar"));
  Frames(3);
  EXPECT_EQ(cuenta->pulsa, 1);
  EXPECT_EQ(cuenta->suelta, 1);
  EXPECT_EQ(cuenta->clic, 1);
}

TEST_F(DedosTest, AButtonAFingerCannotReachIsNotTapped) {
  // The lambdas capture nothing, which lets them convert to plain function pointers; what they
  // change comes in as arguments.
  struct Caso {
    const char* que;
    void (*preparar)(Escena&, engine::UiButton&);
  };
  const Caso casos[] = {
      {"hidden", [](Escena&, engine::UiButton& b) { b.Object().SetActive(false); }},
      {"not interactable", [](Escena&, engine::UiButton& b) { b.interactable = false; }},
      {"covered by a panel",
       [](Escena& t, engine::UiButton&) {
         // The panel is made after the button on the same canvas, stretched over it and set to
         // block the pointer, so the button itself stays active and interactable.
         auto* velo = t.world.CreateObject("Velo", &t.canvas).Add<engine::UiImage>();
         velo->Stretch();
         velo->blocksPointer = true;
       }},
      {"no such button", [](Escena&, engine::UiButton& b) { b.Object().name = "Otro"; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // A fresh world for each case, apart from the fixture's own, so a hidden or renamed button
    // does not leak into the next case and the counts start at zero.
    Escena t;
    engine::UiButton& b = t.Boton("Jugar");
    c.preparar(t, b);
    EXPECT_FALSE(t.dedos.Tocar("Jugar"));
    t.Frames(3);
    EXPECT_EQ(t.cuenta->pulsa + t.cuenta->clic, 0);
  }
}

TEST_F(DedosTest, AHoldLastsUntilLetGo) {
  Boton("BotonDisparar");
  ASSERT_TRUE(dedos.Mantener("BotonDisparar"));
  EXPECT_TRUE(dedos.Mantener("BotonDisparar"));  // already down: not pressed again
  // A tap would have been lifted within these frames; a hold shows one press and no release.
  Frames(10);
  EXPECT_EQ(cuenta->pulsa, 1);
  EXPECT_EQ(cuenta->suelta, 0);
  dedos.Soltar("BotonDisparar");
  Frames(2);
  EXPECT_EQ(cuenta->suelta, 1);
  EXPECT_FALSE(dedos.Sostiene("BotonDisparar"));
}

TEST_F(DedosTest, TheThumbPushesTheJoystickTheWayAsked) {
  auto* stick = world.CreateObject("Joystick", &canvas).Add<engine::UiJoystick>();
  stick->Place(UiAnchor::BottomLeft, {100, -100}, {400, 400});
  // A push longer than one is cut to length one and keeps its direction: {3, 4} has length 5, so
  // it reads 0.6 and 0.8. {-0.5, 0.5} is shorter than one and passes unchanged.
  const struct {
    Vec2 empuje;
    float h, v;
  } casos[] = {
      {{1, 0}, 1, 0}, {{0, -1}, 0, -1}, {{-0.5f, 0.5f}, -0.5f, 0.5f}, {{3, 4}, 0.6f, 0.8f}};
  for (const auto& c : casos) {
    // The thumb is not lifted between cases, so each push after the first moves a thumb already
    // down.
    ASSERT_TRUE(dedos.Empujar(c.empuje));
    Frames(1);
    EXPECT_NEAR(stick->Horizontal(), c.h, 0.02f) << c.empuje.x << "," << c.empuje.y;
    EXPECT_NEAR(stick->Vertical(), c.v, 0.02f) << c.empuje.x << "," << c.empuje.y;
  }
  // A zero push lifts the thumb, so the stick is no longer held and reads zero.
  dedos.Empujar({});
  Frames(1);
  EXPECT_FALSE(stick->Held());
  EXPECT_EQ(stick->Horizontal(), 0);

  // Hidden a moment, the stick lets go; the thumb goes down on it again once it is back.
  dedos.Empujar({1, 0});
  Frames(1);
  stick->Object().SetActive(false);
  Frames(1);
  EXPECT_FALSE(dedos.Empujar({1, 0}));
  stick->Object().SetActive(true);
  EXPECT_TRUE(dedos.Empujar({1, 0}));
  Frames(1);
  EXPECT_NEAR(stick->Horizontal(), 1, 0.02f);
}

}  // namespace
}  // namespace caza::autoplay
