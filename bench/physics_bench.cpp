// One physics step of the shared benchmark scene, through the engine (objects, components,
// trigger contacts) and through a bare Box2D world, in the same run. Scene: an arena with four
// walls, 60 bouncing dynamic boxes, 100 static trigger areas and 200 fast kinematic projectiles
// with triggers; a projectile that leaves the arena or begins touching a dynamic box is removed
// and a new one made from the next row of the spawn table. Counters: re-creations per step, the
// peak resident memory of the process (run one benchmark alone for its own figure) and the
// resident memory before the scene was set up.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Library.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace {

using namespace engine;

constexpr int kSteps = 3000;
// The bare world advances by this value, while the engine run passes World::kPhysicsStep to its
// frames. The two results compare only as long as both are the same length.
constexpr float kStep = 1.0f / 50.0f;
// Box2D takes half extents as they are; the engine's SetSize takes full sizes, so there these
// constants are doubled: 0.25 becomes a 0.5 x 0.5 box.
constexpr float kDynHalf = 0.25f;
constexpr float kDynDensity = 4.0f;  // 1 kg over 0.5 x 0.5 m
constexpr float kShotHalf = 0.1f;

// Start position and velocity, for a dynamic box or a projectile.
struct Row {
  float x, y, vx, vy;
};
// x and y are the centre, but w and h depend on the source: full sizes when read from the scene
// file, half sizes when returned by Walls. Callers halve or double them to suit, and mixing the
// two gives boxes of the wrong size.
struct Area {
  float x, y, w, h;
};
struct Scene {
  float width = 0, height = 0, wall = 0;
  int shots = 0;
  std::vector<Row> dyn, spawn;
  std::vector<Area> areas;
};

// Parsed on the first call and kept for the whole process, so later calls and repetitions cost
// nothing. If the file can't be opened the scene stays empty, which both benchmarks detect by its
// lack of dynamic boxes.
const Scene& LoadScene() {
  static const Scene scene = [] {
    Scene s;
    // The shared scene file sits beside the checkout; CAZA_PHYSICS_SCENE names another copy.
    const char* path = std::getenv("CAZA_PHYSICS_SCENE");
    // The default path is joined by literal concatenation, so CAZA_SHARED_DIR must be defined as a
    // quoted string.
    std::ifstream in(path ? path : CAZA_SHARED_DIR "/bench/physics-scene.txt");
    if (!in)
      std::fprintf(stderr, "physics bench: cannot open the scene file\n");
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string kind;
      words >> kind;
      if (kind == "arena")
        words >> s.width >> s.height >> s.wall;
      if (kind == "proj")
        words >> s.shots;
      Row r{};
      Area a{};
      // The kind is tested first, so a line's numbers are consumed only by the matching branch. A
      // row with fewer than four readable numbers is dropped.
      if (kind == "dyn" && words >> r.x >> r.y >> r.vx >> r.vy)
        s.dyn.push_back(r);
      if (kind == "spawn" && words >> r.x >> r.y >> r.vx >> r.vy)
        s.spawn.push_back(r);
      if (kind == "area" && words >> a.x >> a.y >> a.w >> a.h)
        s.areas.push_back(a);
    }
    return s;
  }();
  return scene;
}

// The four walls as (centre x, centre y, half width, half height), outside the interior.
std::vector<Area> Walls(const Scene& s) {
  // With a 20 x 10 arena and walls 1 thick, t is 0.5: the left wall is centred at (-0.5, 5) with
  // half sizes 0.5 and 6, covering x from -1 to 0 and y from -1 to 11. The extra length closes the
  // corners.
  const float t = s.wall / 2;
  return {{-t, s.height / 2, t, s.height / 2 + s.wall},
          {s.width + t, s.height / 2, t, s.height / 2 + s.wall},
          {s.width / 2, -t, s.width / 2 + s.wall, t},
          {s.width / 2, s.height + t, s.width / 2 + s.wall, t}};
}

// Tests the centre alone, and a point exactly on the border is still inside.
bool Outside(const Scene& s, b2Vec2 p) {
  return p.x < 0 || p.y < 0 || p.x > s.width || p.y > s.height;
}

// Resident memory now, in MB (the process's libraries included).
double ResidentMB() {
  // The first two fields are total and resident size, in pages. If they can't be read, the result
  // is 0.
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

// `start_rss_MB`: resident memory before the scene was set up, to compare the peak with.
void Report(benchmark::State& state, int recreated, double residentBefore) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes. It is a high-water mark that doesn't fall when a world is
  // destroyed, so later repetitions inherit it.
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["start_rss_MB"] = residentBefore;
  state.counters["recreated_per_step"] =
      static_cast<double>(recreated) / static_cast<double>(state.iterations());
}

// ---- bare Box2D --------------------------------------------------------------------------

struct ShotHits : b2ContactListener {
  // One flag per projectile slot, owned by the benchmark; must be set before the first step.
  std::vector<char>* doomed = nullptr;
  // Box2D doesn't say which fixture is the projectile, so both orders are tried. The world is
  // locked during a step and bodies can't be destroyed here, hence flags that the loop acts on
  // afterwards.
  void BeginContact(b2Contact* c) override {
    Mark(c->GetFixtureA(), c->GetFixtureB());
    Mark(c->GetFixtureB(), c->GetFixtureA());
  }
  void Mark(b2Fixture* shot, b2Fixture* other) {
    // User data holds the slot plus one, leaving 0 for bodies that aren't projectiles: slot 0
    // carries 1 and sets flag 0.
    const uintptr_t slot = shot->GetBody()->GetUserData().pointer;
    if (slot != 0 && other->GetBody()->GetType() == b2_dynamicBody)
      (*doomed)[slot - 1] = 1;
  }
};

b2Body* AddBox(b2World& w, b2BodyType type, float x, float y, float hx, float hy, bool sensor,
               uintptr_t slot = 0) {
  b2BodyDef def;
  def.type = type;
  def.position.Set(x, y);
  def.userData.pointer = slot;
  b2Body* body = w.CreateBody(&def);
  b2PolygonShape box;
  box.SetAsBox(hx, hy);
  b2FixtureDef f;
  f.shape = &box;
  f.isSensor = sensor;
  f.density = kDynDensity;
  f.friction = 0;
  // Box2D uses the larger restitution of a touching pair, so boxes bounce off the walls at full
  // speed although the walls have 0.
  f.restitution = type == b2_dynamicBody ? 1.0f : 0.0f;
  body->CreateFixture(&f);
  return body;
}

void BM_PhysicsBareBox2D(benchmark::State& state) {
  if (LoadScene().dyn.empty()) {
    state.SkipWithError("no physics scene to step (set CAZA_PHYSICS_SCENE)");
    return;
  }
  const Scene& s = LoadScene();
  // Taken after the scene is loaded, so its tables count towards the starting figure and not the
  // growth.
  const double before = ResidentMB();
  b2World world(b2Vec2(0, 0));
  for (const Area& w : Walls(s))
    AddBox(world, b2_staticBody, w.x, w.y, w.w, w.h, false);
  for (const Row& d : s.dyn) {
    AddBox(world, b2_dynamicBody, d.x, d.y, kDynHalf, kDynHalf, false)
        ->SetLinearVelocity(b2Vec2(d.vx, d.vy));
  }
  for (const Area& a : s.areas)
    AddBox(world, b2_staticBody, a.x, a.y, a.w / 2, a.h / 2, true);
  std::vector<b2Body*> shots(s.shots);
  std::vector<char> doomed(s.shots, 0);
  size_t next = 0;
  auto spawn = [&](int slot) {
    // The table is reused in a circle: with 500 rows and 200 projectiles, the first replacement
    // takes row 200, and row 0 follows row 499.
    const Row& r = s.spawn[next++ % s.spawn.size()];
    shots[slot] = AddBox(world, b2_kinematicBody, r.x, r.y, kShotHalf, kShotHalf, true, slot + 1);
    shots[slot]->SetLinearVelocity(b2Vec2(r.vx, r.vy));
  };
  for (int i = 0; i < s.shots; ++i)
    spawn(i);
  ShotHits listener;
  listener.doomed = &doomed;
  world.SetContactListener(&listener);
  int recreated = 0;
  for (auto _ : state) {
    world.Step(kStep, Physics::kVelocityIterations, Physics::kPositionIterations);
    for (int i = 0; i < s.shots; ++i) {
      if (!doomed[i] && !Outside(s, shots[i]->GetPosition()))
        continue;
      // Cleared before the slot is reused, or the new projectile would be replaced after the next
      // step too.
      doomed[i] = 0;
      world.DestroyBody(shots[i]);
      spawn(i);
      ++recreated;
    }
  }
  Report(state, recreated, before);
}

// ---- the engine --------------------------------------------------------------------------

struct Spawner {
  const Scene* scene = nullptr;
  TemplateRef shot = nullptr;
  size_t next = 0;
  int recreated = 0;
  // Defined below BenchShot, whose complete type it needs.
  void Spawn(World& world);
};

class BenchShot : public Component {
 public:
  // Set by Spawn right after instantiation, since the template leaves it null; OnFrame relies on
  // it.
  Spawner* spawner = nullptr;

 protected:
  void OnTriggerBegin(Collider& other) override {
    if (other.Object().tag == "Dyn")
      Replace();
  }
  void OnFrame() override {
    if (Outside(*spawner->scene, ToB2Vec(Object().Position().XY())))
      Replace();
  }

 private:
  static b2Vec2 ToB2Vec(Vec2 v) { return {v.x, v.y}; }
  void Replace() {
    // A projectile may touch two boxes, or touch one and also leave the arena. Only the first
    // event counts, so each removal yields exactly one successor and the number in flight stays
    // constant.
    if (gone_)
      return;
    gone_ = true;
    Object().Remove();
    ++spawner->recreated;
    spawner->Spawn(GetWorld());
  }
  bool gone_ = false;
};

void Spawner::Spawn(World& world) {
  const Row& r = scene->spawn[next++ % scene->spawn.size()];
  GameObject* o = world.Instantiate(shot, {r.x, r.y, 0});
  o->Get<BenchShot>()->spawner = this;
  o->Get<Rigidbody2D>()->SetVelocity({r.vx, r.vy});
}

GameObject& AddObject(World& world, const Area& box, bool trigger) {
  GameObject& o = world.CreateObject("caja");
  o.SetPosition(Vec2{box.x, box.y});
  o.Add<BoxCollider2D>()->SetSize({box.w, box.h});
  o.Get<BoxCollider2D>()->SetTrigger(trigger);
  return o;
}

void BM_PhysicsEngine(benchmark::State& state) {
  if (LoadScene().dyn.empty()) {
    state.SkipWithError("no physics scene to step (set CAZA_PHYSICS_SCENE)");
    return;
  }
  const Scene& s = LoadScene();
  const double before = ResidentMB();
  World world;
  world.GetService<Physics>().SetGravity({0, 0});
  Spawner spawner;
  spawner.scene = &s;
  spawner.shot = Library::DefineTemplate("BenchShot", [](GameObject& root) {
    root.Add<Rigidbody2D>()->SetType(BodyType::Kinematic);
    auto* box = root.Add<BoxCollider2D>();
    box->SetSize({2 * kShotHalf, 2 * kShotHalf});
    box->SetTrigger(true);
    root.Add<BenchShot>();
  });
  world.Build([&] {
    // Walls gives half sizes, doubled here; the areas below are already full sizes.
    for (const Area& w : Walls(s))
      AddObject(world, {w.x, w.y, 2 * w.w, 2 * w.h}, false);
    for (const Area& a : s.areas)
      AddObject(world, a, true);
    for (const Row& d : s.dyn) {
      GameObject& o = world.CreateObject("dyn");
      o.tag = "Dyn";
      o.SetPosition(Vec2{d.x, d.y});
      o.Add<Rigidbody2D>()->SetVelocity({d.vx, d.vy});
      auto* box = o.Add<BoxCollider2D>();
      box->SetSize({2 * kDynHalf, 2 * kDynHalf});
      box->SetMaterial(0, 1);
    }
  });
  for (int i = 0; i < s.shots; ++i)
    spawner.Spawn(world);
  // Replacements happen inside the timed frame, just as the bare loop times its own.
  for (auto _ : state)
    world.Frame(World::kPhysicsStep);
  Report(state, spawner.recreated, before);
}

// Fixed iterations give both benchmarks the same simulated time, 3000 steps of 1/50 s or 60 s, so
// their re-creation rates can be compared.
BENCHMARK(BM_PhysicsBareBox2D)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsEngine)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);

}  // namespace
