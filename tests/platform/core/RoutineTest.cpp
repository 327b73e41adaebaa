// Timed routines: waits in scaled time, the first step inside the start call, and stopping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Avisos.h"
#include "Pasos.h"
#include "platform/core/Library.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class Waiter : public Component {
 public:
  explicit Waiter(std::string label = "w") : label_(std::move(label)) {}

  int steps = 0, ticks = 0;
  bool done = false;
  bool afterStop = false, resumedAfterStop = false;
  bool afterDeactivate = false, resumedAfterDeactivate = false;
  bool dyingStepEnded = false, resumedAfterDeath = false, gameOverStarted = false,
       gameOverDone = false;
  bool startInFrame = false, startOnRemove = false;
  Waiter* victim = nullptr;

  Routine WaitFor(double seconds, bool realtime = false) {
    ++steps;
    co_await Wait(seconds, realtime);
    done = true;
    Events().push_back(label_ + ".resumed");
    if (victim)
      victim->StopAllRoutines();
  }
  Routine StopSelf() {
    co_await Wait(0);
    StopAllRoutines();
    afterStop = true;
    co_await Wait(0);
    resumedAfterStop = true;
  }
  Routine DeactivateSelf() {
    co_await Wait(0);
    Object().SetActive(false);
    afterDeactivate = true;
    co_await Wait(0);
    resumedAfterDeactivate = true;
  }
  // Death stops everything and then starts the game-over routine, in one step.
  Routine Die() {
    co_await Wait(0.1);
    StopAllRoutines();
    GameOver();
    dyingStepEnded = true;
    co_await Wait(0);
    resumedAfterDeath = true;
  }
  Routine GameOver() {
    gameOverStarted = true;
    co_await Wait(0.1);
    gameOverDone = true;
  }
  Routine Loop(int n) {
    for (int i = 0; i < n; ++i) {
      co_await Wait(0);
      ++ticks;
    }
  }
  Routine RemoveSelf() {
    co_await Wait(0);
    Object().Remove();
    afterStop = true;
    co_await Wait(0);
    resumedAfterStop = true;
  }
  Routine Throws() {
    ++steps;
    throw std::runtime_error("boom");
    co_await Wait(0);
  }

 protected:
  void OnRemove() override {
    if (startOnRemove)
      WaitFor(0);
  }
  void OnFrame() override {
    if (startInFrame) {
      startInFrame = false;
      WaitFor(0);
    }
  }

 private:
  std::string label_;
};

class RoutineTest : public ::testing::Test, public caza::prueba::Pasos {
 protected:
  RoutineTest() : Pasos(world) {}
  void SetUp() override { Events().clear(); }
  Waiter& Make(const std::string& name = "o") {
    return *world.CreateObject(name).Add<Waiter>(name);
  }

  World world;
};

// A wait and the number of 1/60 s frames after which it has ended.
struct WaitCase {
  double seconds;
  float timeScale;
  bool realtime;
  int frames;
};

TEST_F(RoutineTest, WaitEndsAfterItsSecondsOfScaledTime) {
  const std::vector<WaitCase> cases = {
      {0.1, 1, false, 6},  // six frames of 1/60 s end a 0.1 s wait
      {0.0, 1, false, 1},     {-1.0, 1, false, 1},
      {0.1, 0.5f, false, 12}, {0.1, 2, false, 3},
      {1.0, 1, false, 60},    {0.1, 0, true, 6},
      {0.0, 0, false, 1},     {std::numeric_limits<double>::quiet_NaN(), 1, false, 1},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.seconds << " s at scale " << c.timeScale << (c.realtime ? " realtime" : ""));
    world.SetTimeScale(c.timeScale);
    Waiter& w = Make();
    w.WaitFor(c.seconds, c.realtime);
    Frames(c.frames - 1);
    EXPECT_FALSE(w.done);
    Frames(1);
    EXPECT_TRUE(w.done);
    EXPECT_FALSE(w.HasRoutines());
    w.Object().Remove();
    Frames(1);
  }
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZero) {
  world.SetTimeScale(0);
  Waiter& w = Make();
  w.WaitFor(0.1);
  Frames(600);
  EXPECT_FALSE(w.done);
  world.SetTimeScale(1);
  Frames(6);
  EXPECT_TRUE(w.done);
}

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
  Waiter& w = Make();
  w.WaitFor(0.5);
  EXPECT_EQ(w.steps, 1);
  EXPECT_FALSE(w.done);
  EXPECT_TRUE(w.HasRoutines());
}

TEST_F(RoutineTest, ZeroWaitStartedInAFrameEndsOnTheNextFrame) {
  Waiter& w = Make();
  w.startInFrame = true;
  Frames(1);
  EXPECT_EQ(w.steps, 1);
  EXPECT_FALSE(w.done) << "not in the routine phase of the frame that started it";
  Frames(1);
  EXPECT_TRUE(w.done);

  w.Loop(3);
  for (int i = 1; i <= 3; ++i) {
    Frames(1);
    EXPECT_EQ(w.ticks, i);
  }
}

// What happens to a waiting routine when its component or object is put aside.
struct StopCase {
  const char* name;
  std::function<void(Waiter&)> act;
  bool resumes;
};

TEST_F(RoutineTest, StoppingCancelsWaitingRoutinesButDisablingDoesNot) {
  const std::vector<StopCase> cases = {
      {"nothing", [](Waiter&) {}, true},
      {"disable the component", [](Waiter& w) { w.SetEnabled(false); }, true},
      {"stop all", [](Waiter& w) { w.StopAllRoutines(); }, false},
      {"deactivate the object", [](Waiter& w) { w.Object().SetActive(false); }, false},
      {"deactivate and reactivate",
       [](Waiter& w) {
         w.Object().SetActive(false);
         w.Object().SetActive(true);
       },
       false},
      {"deactivate the parent", [](Waiter& w) { w.Object().Parent()->SetActive(false); }, false},
      {"move under an inactive parent",
       [](Waiter& w) {
         GameObject& hidden = w.GetWorld().CreateObject("hidden");
         hidden.SetActive(false);
         w.Object().SetParent(&hidden);
       },
       false},
      {"remove the object", [](Waiter& w) { w.Object().Remove(); }, false},
      {"remove the parent later", [](Waiter& w) { w.Object().Parent()->Remove(0.05); }, false},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectHandle parent(&world.CreateObject("parent"));
    Waiter* w = world.CreateObject("o", parent.Get()).Add<Waiter>();
    Handle<Waiter> alive(w);
    w->WaitFor(0.1);
    c.act(*w);
    Frames(6);
    if (Waiter* still = alive.Get()) {
      EXPECT_EQ(still->done, c.resumes);
    } else {
      EXPECT_FALSE(c.resumes);
    }
    if (parent)
      parent->Remove();
    Frames(1);
  }
}

TEST_F(RoutineTest, RoutineStartedRightAfterStopAllRunsNormally) {
  Waiter& w = Make();
  w.WaitFor(0.1);
  w.StopAllRoutines();
  w.Loop(1);
  Frames(6);
  EXPECT_EQ(w.ticks, 1);
  EXPECT_FALSE(w.done);
}

TEST_F(RoutineTest, RoutineThatStopsItselfOrHidesItsObjectFinishesItsStep) {
  Waiter& a = Make("a");
  Waiter& other = Make("b");
  a.StopSelf();
  a.Loop(5);
  other.DeactivateSelf();
  other.Loop(5);
  Frames(4);
  EXPECT_TRUE(a.afterStop);
  EXPECT_FALSE(a.resumedAfterStop);
  EXPECT_LE(a.ticks, 1) << "its sibling was cancelled by the stop";
  EXPECT_TRUE(other.afterDeactivate);
  EXPECT_FALSE(other.resumedAfterDeactivate);
  EXPECT_FALSE(other.HasRoutines());
}

TEST_F(RoutineTest, DeathStopsEverythingThenTheGameOverRoutineRuns) {
  Waiter& w = Make();
  w.Die();
  w.Loop(100);
  Frames(6);
  EXPECT_TRUE(w.dyingStepEnded);
  EXPECT_TRUE(w.gameOverStarted);
  const int ticksAtDeath = w.ticks;
  Frames(6);
  EXPECT_TRUE(w.gameOverDone);
  EXPECT_FALSE(w.resumedAfterDeath);
  EXPECT_EQ(w.ticks, ticksAtDeath);
}

TEST_F(RoutineTest, DueRoutinesResumeInCreationOrderAndAStoppedOneStaysStopped) {
  Waiter& first = Make("first");
  Waiter& second = Make("second");
  Waiter& third = Make("third");
  third.WaitFor(0.1);
  second.WaitFor(0.1);
  first.WaitFor(0.1);
  second.victim = &third;  // second's step stops third, also due this frame
  Frames(6);
  EXPECT_EQ(Events(), (std::vector<std::string>{"first.resumed", "second.resumed"}));
  EXPECT_FALSE(third.done);
}

TEST_F(RoutineTest, RoutineOnAnInactiveObjectEndsAtItsFirstWait) {
  GameObject& o = world.CreateObject("o");
  o.SetActive(false);
  Waiter* w = o.Add<Waiter>();
  caza::prueba::AvisosEsperados avisos;
  w->WaitFor(0.1);
  EXPECT_EQ(w->steps, 1);
  EXPECT_FALSE(w->HasRoutines());
  EXPECT_THAT(avisos.Lineas(), ElementsAre("a routine of o stops: its object is inactive"));
  o.SetActive(true);
  Frames(10);
  EXPECT_FALSE(w->done);
}

TEST_F(RoutineTest, RemovedObjectsRoutinesNeverResume) {
  Waiter& self = Make("self");
  self.RemoveSelf();
  Waiter& leaving = Make("leaving");
  leaving.startOnRemove = true;
  leaving.Loop(10);
  leaving.Object().Remove();
  Frames(4);
  EXPECT_EQ(world.Find("self"), nullptr);
  EXPECT_EQ(world.Find("leaving"), nullptr);
  EXPECT_TRUE(Events().empty());
}

TEST_F(RoutineTest, RoutineThatThrowsEndsWithALogLine) {
  Waiter& w = Make();
  caza::prueba::AvisosEsperados avisos;
  w.Throws();
  EXPECT_EQ(w.steps, 1);
  EXPECT_FALSE(w.HasRoutines());
  EXPECT_THAT(avisos.Lineas(), ElementsAre("a routine ended with an exception"));
  Frames(2);
}

TEST_F(RoutineTest, SceneLoadEndsTheRoutinesOfItsObjects) {
  Library::DefineScene("PruebaRutina.Vacia", [](World&) {});
  Waiter& w = Make();
  w.Loop(100);
  w.WaitFor(0.05);
  GameObject& kept = world.CreateObject("kept");
  kept.persistent = true;
  Waiter* survivor = kept.Add<Waiter>();
  survivor->WaitFor(0.1);
  Frames(1);
  ASSERT_TRUE(world.LoadSceneNow("PruebaRutina.Vacia"));
  Frames(6);
  EXPECT_TRUE(survivor->done);
}

}  // namespace
}  // namespace engine
