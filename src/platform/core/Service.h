#pragma once

namespace engine {

class GameObject;

/// An engine service living beside the objects (physics, UI, animation, audio). Hooks run at
/// fixed points of the frame.
class Service {
 public:
  virtual ~Service() = default;
  /// Start of a frame, after queued events: pointer input, for example.
  virtual void FrameStart() {}
  /// One fixed physics step of `dt` seconds, after the components' physics-step hooks.
  virtual void Step(double dt) { (void)dt; }
  /// After the components' frame hooks (animation advances here).
  virtual void AfterFrameHooks() {}
  /// Called after every phase so events raised by components (a collider switched off) are
  /// delivered within the same frame.
  virtual void Flush() {}
  virtual void Draw() {}
  /// The object is about to be destroyed (after its components' remove hooks).
  virtual void ObjectRemoving(GameObject& object) { (void)object; }
};

}  // namespace engine
