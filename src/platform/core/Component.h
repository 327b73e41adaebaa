#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace engine {

class GameObject;
class World;
class Collider;

/// Behaviour attached to a scene object. Hooks run in creation order within each frame phase.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& Object() const { return *object_; }
  World& GetWorld() const;
  bool Enabled() const { return enabled_; }
  /// Disabled components get no first-frame, frame or physics hooks; messages and contacts still
  /// reach them, and their routines keep running.
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in the scene.
  bool IsActiveAndEnabled() const;

  /// Cancels every waiting routine of this component; one that is running finishes its step.
  void StopAllRoutines();
  bool HasRoutines() const { return !routines_.empty(); }

  const Lifetime& GetLifetime() const { return lifetime_; }
  uint64_t CreationOrder() const { return order_; }
  bool WasCreated() const { return created_; }

 protected:
  /// Runs once, when the object is first active in the scene.
  virtual void OnCreate() {}
  /// Runs once, before the first frame step in which the component is enabled and active.
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  /// Trigger contact with `other`; reaches enabled and disabled components alike.
  virtual void OnTriggerBegin(Collider& other) { (void)other; }
  virtual void OnTriggerEnd(Collider& other) { (void)other; }
  /// Runs when the object is removed (or its scene unloaded).
  virtual void OnRemove() {}
  /// Engine-side notifications for services (physics, UI) built as components.
  virtual void OnActiveChanged(bool activeInScene) { (void)activeInScene; }
  virtual void OnEnabledChanged() {}

 private:
  friend class World;
  friend class GameObject;
  friend struct Routine::promise_type;
  friend struct ComponentHooks;

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool firstFrameDone_ = false;
  uint64_t order_ = 0;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  Lifetime lifetime_;
};

}  // namespace engine

namespace engine {
/// Lets engine services (physics, UI, animation) call component hooks.
struct ComponentHooks {
  static void TriggerBegin(Component& c, Collider& other) { c.OnTriggerBegin(other); }
  static void TriggerEnd(Component& c, Collider& other) { c.OnTriggerEnd(other); }
};
}  // namespace engine
