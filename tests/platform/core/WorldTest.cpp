// Lifecycle, frame order, removal, scene loads and lookups of the world.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Avisos.h"
#include "Pasos.h"
#include "platform/core/Library.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace engine {
namespace {

using caza::prueba::kFrame;

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class Probe;
struct ProbeSteps {
  std::function<void(Probe&)> create = {}, first = {}, frame = {};
};

// Records its hooks as "label.hook" and runs optional extra steps.
class Probe : public Component {
 public:
  using Steps = ProbeSteps;
  explicit Probe(std::string label, Steps steps = {})
      : label_(std::move(label)), steps_(std::move(steps)) {}

  int firstFrames = 0, frames = 0, physicsSteps = 0, removes = 0;
  float lastDelta = -1;

 protected:
  void OnCreate() override {
    Events().push_back(label_ + ".create");
    if (steps_.create)
      steps_.create(*this);
  }
  void OnFirstFrame() override {
    ++firstFrames;
    Events().push_back(label_ + ".first");
    if (steps_.first)
      steps_.first(*this);
  }
  void OnFrame() override {
    ++frames;
    lastDelta = GetWorld().DeltaTime();
    Events().push_back(label_ + ".frame");
    if (steps_.frame)
      steps_.frame(*this);
  }
  void OnPhysicsStep() override { ++physicsSteps; }
  void OnRemove() override {
    ++removes;
    Events().push_back(label_ + ".remove");
  }

 private:
  std::string label_;
  Steps steps_;
};

class Manager : public Component {
 public:
  static inline Handle<Manager> actual;

 protected:
  void OnCreate() override { actual = this; }
};
const bool kManager = RegisterClass<Manager>(
    "PruebaMundoManager", [](ClassBuilder<Manager>& c) { c.Current("actual", &Manager::actual); });

class WorldTest : public ::testing::Test, public caza::prueba::Pasos {
 protected:
  WorldTest() : Pasos(world) {}
  void SetUp() override { Events().clear(); }
  // Only the events matching `suffix` (".first", ".frame"), in order.
  static std::vector<std::string> Only(const std::string& suffix) {
    std::vector<std::string> out;
    for (const std::string& e : Events()) {
      if (e.ends_with(suffix))
        out.push_back(e);
    }
    return out;
  }

  World world;
};

using Strings = std::vector<std::string>;

TEST_F(WorldTest, SceneLoadCreatesEveryObjectBeforeAnyFirstFrame) {
  TemplateRef copy =
      Library::DefineTemplate("PruebaMundo.Copia", [](GameObject& root) { root.Add<Probe>("C"); });
  Library::DefineScene("PruebaMundo.Orden", [copy](World& w) {
    w.CreateObject("A").Add<Probe>("A", Probe::Steps{.create = [copy](Probe& self) {
                                     // A copy made inside a creation hook is itself created inside
                                     // the call.
                                     GameObject* made = self.GetWorld().Instantiate(copy);
                                     Events().push_back(made->Get<Probe>()->WasCreated()
                                                            ? "A.saw C created"
                                                            : "A.saw C uncreated");
                                   }});
    w.CreateObject("B").Add<Probe>("B");
  });

  ASSERT_TRUE(world.LoadSceneNow("PruebaMundo.Orden"));
  EXPECT_EQ(Events(), (Strings{"A.create", "C.create", "A.saw C created", "B.create"}));

  Events().clear();
  Frames(1);
  EXPECT_EQ(Events(), (Strings{"A.first", "B.first", "C.first", "A.frame", "B.frame", "C.frame"}));
}

TEST_F(WorldTest, CopyIsCreatedInsideTheCallAndItsFirstFrameSeesFieldsSetAfterwards) {
  float seen = 0;
  float field = 0;
  TemplateRef t = Library::DefineTemplate("PruebaMundo.Campo", [&](GameObject& root) {
    root.Add<Probe>("T", Probe::Steps{.first = [&](Probe&) { seen = field; }});
  });
  GameObject* made = world.Instantiate(t, {3, 4, 0}, 90);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Events(), (Strings{"T.create"}));
  EXPECT_EQ(made->Position(), (Vec3{3, 4, 0}));
  EXPECT_FLOAT_EQ(made->Rotation(), 90);
  field = 7;
  Frames(1);
  EXPECT_EQ(seen, 7);
  EXPECT_EQ(Library::CopiesMade("PruebaMundo.Campo"), 1);
  caza::prueba::AvisosEsperados avisos;
  EXPECT_EQ(world.Instantiate(nullptr), nullptr);
  EXPECT_THAT(avisos.Lineas(), ::testing::ElementsAre("Instantiate: no template set"));
}

// How a component that cannot run yet gets its hooks once it is woken.
struct WakeCase {
  const char* name;
  std::function<Probe*(World&)> make;  // returns the sleeping component
  bool createdWhileAsleep;
  std::function<void(Probe&)> wake;
};

TEST_F(WorldTest, SleepingComponentGetsItsHooksWhenWoken) {
  const std::vector<WakeCase> cases = {
      {"starts disabled",
       [](World& w) {
         Probe* p = nullptr;
         w.Build([&] {
           p = w.CreateObject("o").Add<Probe>("p");
           p->SetEnabled(false);
         });
         return p;
       },
       true, [](Probe& p) { p.SetEnabled(true); }},
      {"object starts inactive",
       [](World& w) {
         GameObject& o = w.CreateObject("o");
         o.SetActive(false);
         return o.Add<Probe>("p");
       },
       false, [](Probe& p) { p.Object().SetActive(true); }},
      {"parent starts inactive",
       [](World& w) {
         GameObject& parent = w.CreateObject("parent");
         parent.SetActive(false);
         return w.CreateObject("child", &parent).Add<Probe>("p");
       },
       false, [](Probe& p) { p.Object().Parent()->SetActive(true); }},
      {"inactive object and disabled component",
       [](World& w) {
         GameObject& o = w.CreateObject("o");
         o.SetActive(false);
         Probe* p = o.Add<Probe>("p");
         p->SetEnabled(false);
         return p;
       },
       false,
       [](Probe& p) {
         p.Object().SetActive(true);
         p.SetEnabled(true);
       }},
  };
  for (const WakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Events().clear();
    Probe* p = c.make(world);
    Frames(3);
    EXPECT_EQ(p->WasCreated(), c.createdWhileAsleep);
    EXPECT_EQ(p->firstFrames + p->frames + p->physicsSteps, 0);

    c.wake(*p);
    EXPECT_TRUE(p->WasCreated()) << "created inside the waking call";
    EXPECT_EQ(p->firstFrames, 0);
    Frames(1);
    EXPECT_EQ(Only(".first").size(), 1u);
    EXPECT_EQ(Events().back(), "p.frame");
    EXPECT_EQ(p->frames, 1);
    Frames(2);
    EXPECT_EQ(p->firstFrames, 1);
    p->Object().Remove();
    Frames(1);
  }
}

TEST_F(WorldTest, ComponentAddedInsideACreationHookOfAnActivatedObjectIsCreatedOnce) {
  GameObject& o = world.CreateObject("o");
  o.SetActive(false);
  o.Add<Probe>("A", Probe::Steps{.create = [](Probe& self) {
                 for (int i = 0; i < 8; ++i)
                   self.Object().Add<Probe>("extra");
                 self.GetWorld().CreateObject("child", &self.Object()).Add<Probe>("child");
               }});
  o.SetActive(true);
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "extra.create"), 8);
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "child.create"), 1);
}

// Hears activation changes the way engine-side components (colliders, animators) do.
class Watcher : public Component {
 protected:
  void OnCreate() override { Events().push_back("create"); }
  void OnActiveChanged(bool active) override { Events().push_back(active ? "active" : "inactive"); }
};

TEST_F(WorldTest, ActivationChangesReachOnlyCreatedComponents) {
  GameObject* o = nullptr;
  world.Build([&] {
    o = &world.CreateObject("o");
    o->Add<Watcher>();
    o->SetActive(false);
    o->SetActive(true);
  });
  EXPECT_EQ(Events(), (Strings{"create"})) << "nothing before its creation";
  Events().clear();
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(Events(), (Strings{"inactive", "active"}));

  Events().clear();
  GameObject& parent = world.CreateObject("padre");
  parent.SetActive(false);
  world.CreateObject("hijo", &parent).Add<Watcher>();
  parent.SetActive(false);
  EXPECT_TRUE(Events().empty());
  parent.SetActive(true);
  EXPECT_EQ(Events().front(), "create");
}

TEST_F(WorldTest, FrameRunsPostedWorkFirstAndPhysicsOnlyInScaledTime) {
  Probe* p = world.CreateObject("o").Add<Probe>("p");
  world.Post([] { Events().push_back("posted"); });
  Frames(1);
  EXPECT_EQ(Events(), (Strings{"p.create", "posted", "p.first", "p.frame"}));

  // Six frames of 1/60 s are 0.1 s: five physics steps of 0.02 s.
  p->physicsSteps = 0;
  Frames(6);
  EXPECT_EQ(p->physicsSteps, 5);

  world.SetTimeScale(0);
  p->physicsSteps = p->frames = 0;
  Frames(30);
  EXPECT_EQ(p->physicsSteps, 0);
  EXPECT_EQ(p->frames, 30) << "frame hooks run while the time scale is 0";
  EXPECT_EQ(p->lastDelta, 0);
  world.SetTimeScale(-3);
  EXPECT_EQ(world.TimeScale(), 0);
}

// A service that makes another service the first time it flushes, as a contact delivered to a
// component that then plays a sound would.
struct LateService : Service {
  explicit LateService(World&) {}
};
struct EagerService : Service {
  explicit EagerService(World& w) : world(w) {}
  void Flush() override {
    ++flushes;
    world.GetService<LateService>();
  }
  void ObjectRemoving(GameObject& o) override { Events().push_back("service.removing " + o.name); }
  World& world;
  int flushes = 0;
};

TEST_F(WorldTest, ServiceMadeDuringAFlushAndRemovalHooksInOrder) {
  EagerService& s = world.GetService<EagerService>();
  GameObject& o = world.CreateObject("o");
  o.Add<Probe>("p");
  Frames(1);
  EXPECT_NE(world.FindService<LateService>(), nullptr);
  EXPECT_GT(s.flushes, 0);
  Events().clear();
  o.Remove();
  Frames(1);
  EXPECT_EQ(Events(), (Strings{"p.frame", "p.remove", "service.removing o"}));
}

// Removal requests (seconds, in order) and the frame at 60 frames per second whose end removes
// the object.
struct RemovalCase {
  std::vector<double> delays;
  float timeScale;
  int removedAfterFrame;
};

TEST_F(WorldTest, DelayedRemovalCountsScaledTimeAndTheEarliestRequestWins) {
  const std::vector<RemovalCase> cases = {
      {{0.5}, 1, 30}, {{1.0, 0.5}, 1, 30}, {{0.5, 1.0}, 1, 30}, {{1.0, 0.0}, 1, 1},
      {{0.0}, 1, 1},  {{-2.0}, 1, 1},      {{0.5}, 0.5f, 60},   {{0.0}, 0, 1},
  };
  for (const RemovalCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "first delay " << c.delays[0] << ", scale " << c.timeScale);
    world.SetTimeScale(c.timeScale);
    GameObject& o = world.CreateObject("doomed");
    world.CreateObject("child", &o);
    ObjectHandle h(&o);
    ObjectHandle child(o.FindChild("child"));
    for (double d : c.delays)
      o.Remove(d);
    Frames(c.removedAfterFrame - 1);
    EXPECT_TRUE(h) << "still there one frame early";
    Frames(1);
    EXPECT_FALSE(h);
    EXPECT_FALSE(child) << "children go with their parent";
  }
  world.SetTimeScale(0);
  GameObject& kept = world.CreateObject("kept");
  kept.Remove(0.1);
  Frames(600);
  EXPECT_NE(world.Find("kept"), nullptr) << "a delayed removal waits while time stands still";
}

TEST_F(WorldTest, RemovalAtOnceLetsTheRestOfTheFrameSeeTheObject) {
  GameObject& target = world.CreateObject("target");
  bool seenLater = false;
  world.CreateObject("killer").Add<Probe>("killer", Probe::Steps{.frame = [](Probe& self) {
                                            if (GameObject* t = self.GetWorld().Find("target"))
                                              t->Remove();
                                          }});
  target.Add<Probe>("target");
  world.CreateObject("witness").Add<Probe>("witness", Probe::Steps{.frame = [&](Probe& self) {
                                             seenLater = self.GetWorld().Find("target") != nullptr;
                                           }});
  Frames(1);
  EXPECT_TRUE(seenLater);
  EXPECT_EQ(Only(".frame"), (Strings{"killer.frame", "target.frame", "witness.frame"}));
  EXPECT_EQ(world.Find("target"), nullptr);
  EXPECT_EQ(world.FindAny("target"), nullptr);
}

TEST_F(WorldTest, CurrentInstanceFieldReadsNoneOnceItsObjectIsRemoved) {
  GameObject& o = world.CreateObject("Gerente");
  o.Add<Manager>();
  const ClassInfo* info = Registry::Find("PruebaMundoManager");
  ASSERT_NE(info, nullptr);
  const FieldAccess& field = info->fields.at("actual");
  EXPECT_EQ(FormatField(field.read(nullptr)), "Gerente");
  EXPECT_EQ(info->current(), o.Get<Manager>());
  o.Remove();
  Frames(1);
  EXPECT_EQ(FormatField(field.read(nullptr)), "none");
  EXPECT_EQ(Manager::actual.Get(), nullptr);
  EXPECT_EQ(info->current(), nullptr);
}

TEST_F(WorldTest, SceneLoadRequestedMidFrameTakesEffectAfterTheFrame) {
  std::string sceneSeen;
  bool oldObjectSeen = false;
  Library::DefineScene("PruebaMundo.Nueva",
                       [](World& w) { w.CreateObject("Nuevo").Add<Probe>("nuevo"); });
  Library::DefineScene("PruebaMundo.Vieja", [&](World& w) {
    GameObject& o = w.CreateObject("Viejo");
    o.Add<Probe>("asks", Probe::Steps{.frame = [](Probe& self) {
                   if (self.frames == 2) {
                     EXPECT_TRUE(self.GetWorld().LoadScene("PruebaMundo.Nueva"));
                   }
                 }});
    o.Add<Probe>("after", Probe::Steps{.frame = [&](Probe& self) {
                   sceneSeen = self.GetWorld().SceneName();
                   oldObjectSeen = self.GetWorld().Find("Viejo") != nullptr;
                 }});
  });
  ASSERT_TRUE(world.LoadSceneNow("PruebaMundo.Vieja"));
  Frames(1);
  EXPECT_EQ(world.SceneName(), "PruebaMundo.Vieja");
  Events().clear();
  Frames(1);
  EXPECT_EQ(sceneSeen, "PruebaMundo.Vieja") << "the rest of the frame runs in the old scene";
  EXPECT_TRUE(oldObjectSeen);
  EXPECT_EQ(world.SceneName(), "PruebaMundo.Nueva");
  EXPECT_EQ(world.Find("Viejo"), nullptr);
  EXPECT_NE(world.Find("Nuevo"), nullptr);
  EXPECT_EQ(Events(),
            (Strings{"asks.frame", "after.frame", "asks.remove", "after.remove", "nuevo.create"}));

  caza::prueba::AvisosEsperados avisos;
  EXPECT_FALSE(world.LoadScene("PruebaMundo.Ninguna"));
  EXPECT_THAT(avisos.Lineas(),
              ::testing::ElementsAre("LoadScene: there is no scene named PruebaMundo.Ninguna"));
  Frames(1);
  EXPECT_EQ(world.SceneName(), "PruebaMundo.Nueva");
}

TEST_F(WorldTest, LoadSceneNowDuringAFrameWaitsForTheFrameToEnd) {
  Library::DefineScene("PruebaMundo.Destino", [](World& w) { w.CreateObject("Destino"); });
  bool laterRan = false;
  world.CreateObject("a").Add<Probe>("a", Probe::Steps{.frame = [](Probe& self) {
                                       self.GetWorld().LoadSceneNow("PruebaMundo.Destino");
                                     }});
  world.CreateObject("b").Add<Probe>("b", Probe::Steps{.frame = [&](Probe&) { laterRan = true; }});
  caza::prueba::AvisosEsperados avisos;
  Frames(1);
  EXPECT_THAT(
      avisos.Lineas(),
      ::testing::ElementsAre("LoadSceneNow during a frame: PruebaMundo.Destino loads after it"));
  EXPECT_TRUE(laterRan);
  EXPECT_EQ(world.SceneName(), "PruebaMundo.Destino");
  EXPECT_NE(world.Find("Destino"), nullptr);
  EXPECT_EQ(world.Find("a"), nullptr);
}

TEST_F(WorldTest, BadNumbersDoNotStopTime) {
  world.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(world.TimeScale(), 0);
  world.SetTimeScale(1);
  world.Frame(std::numeric_limits<double>::quiet_NaN());
  world.Frame(-1);
  EXPECT_EQ(world.Time(), 0);
  GameObject& o = world.CreateObject("o");
  o.Remove(std::numeric_limits<double>::quiet_NaN());
  Frames(1);
  EXPECT_EQ(world.FindAny("o"), nullptr);
  EXPECT_NEAR(world.Time(), kFrame, 1e-9);
}

TEST_F(WorldTest, PersistentObjectsAndTheirChildrenSurviveASceneLoad) {
  Library::DefineScene("PruebaMundo.Vacia", [](World&) {});
  GameObject& music = world.CreateObject("Musica");
  music.persistent = true;
  world.CreateObject("Pista", &music);
  GameObject& plain = world.CreateObject("Comun");
  Probe* p = music.Add<Probe>("musica");
  ObjectHandle plainHandle(&plain);
  Frames(1);
  ASSERT_TRUE(world.LoadSceneNow("PruebaMundo.Vacia"));
  EXPECT_EQ(world.Find("Musica"), &music);
  EXPECT_NE(world.Find("Pista"), nullptr);
  EXPECT_FALSE(plainHandle);
  Frames(1);
  EXPECT_EQ(p->removes, 0);
  EXPECT_EQ(p->frames, 2);
}

// Which objects Find and FindAny see.
TEST_F(WorldTest, FindSeesOnlyObjectsActiveInTheScene) {
  GameObject& shown = world.CreateObject("visible");
  world.CreateObject("oculto").SetActive(false);
  GameObject& hiddenParent = world.CreateObject("padre");
  hiddenParent.SetActive(false);
  world.CreateObject("hijo", &hiddenParent);
  // Two of a name: the first active one in scene order is found.
  world.CreateObject("doble").SetActive(false);
  GameObject& secondTwin = world.CreateObject("doble");

  struct Case {
    const char* name;
    GameObject* find;
    bool anyFound;
  };
  const std::vector<Case> cases = {
      {"visible", &shown, true},    {"oculto", nullptr, true}, {"hijo", nullptr, true},
      {"doble", &secondTwin, true}, {"nadie", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(world.Find(c.name), c.find);
    EXPECT_EQ(world.FindAny(c.name) != nullptr, c.anyFound);
  }
  hiddenParent.SetActive(true);
  EXPECT_NE(world.Find("hijo"), nullptr);
}

}  // namespace
}  // namespace engine
