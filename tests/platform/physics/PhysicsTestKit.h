#pragma once
// Small scene-building helpers shared by the physics tests.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Pasos.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace physics_test {

using namespace engine;

constexpr double kStep = World::kPhysicsStep;

/// Writes "Object+Other" for every contact begin and "Object-Other" for every end it receives.
class ContactLog : public Component {
 public:
  explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
  std::function<void(Collider&)> onBegin;

 protected:
  void OnTriggerBegin(Collider& other) override {
    log_.push_back(Object().name + "+" + other.Object().name);
    if (onBegin)
      onBegin(other);
  }
  void OnTriggerEnd(Collider& other) override {
    log_.push_back(Object().name + "-" + other.Object().name);
  }

 private:
  std::vector<std::string>& log_;
};

/// Runs `fn` in its object's every-frame or physics-step hook.
class Hook : public Component {
 public:
  std::function<void()> frame, physicsStep;

 protected:
  void OnFrame() override {
    if (frame)
      frame();
  }
  void OnPhysicsStep() override {
    if (physicsStep)
      physicsStep();
  }
};

/// A world with 0 gravity and the default layer table, run a physics step a frame.
class PhysicsTest : public ::testing::Test, public caza::prueba::Pasos {
 protected:
  PhysicsTest() : Pasos(world, kStep) {
    PhysicsLayers::Reset();
    physics.SetGravity({0, 0});
  }
  ~PhysicsTest() override { PhysicsLayers::Reset(); }

  /// An object at `pos` with a box collider of `size`; a rigid body of `type` unless static.
  GameObject& Box(const std::string& name, Vec2 pos, Vec2 size, bool trigger,
                  std::optional<BodyType> type = std::nullopt, GameObject* parent = nullptr) {
    GameObject& o = world.CreateObject(name, parent);
    o.SetPosition(pos);
    if (type)
      o.Add<Rigidbody2D>()->SetType(*type);
    auto* box = o.Add<BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return o;
  }
  ContactLog& Watch(GameObject& o) { return *o.Add<ContactLog>(log); }
  void Steps(int n) { Frames(n); }
  /// Takes the log, leaving it empty.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  World world;
  Physics& physics = world.GetService<Physics>();
  std::vector<std::string> log;
};

using Events = std::vector<std::string>;

}  // namespace physics_test
