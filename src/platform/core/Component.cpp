/*
 * Keeps a component's enabled state and the lifetime of its coroutines. Attach registers a shared
 * RoutineState with the owner, await_suspend hands it to the world with the delay, and the
 * promise's destructor takes it off the owner's list. StopAllRoutines destroys waiting frames at
 * once but only flags a running one, which then ends at its next Wait.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

Component::~Component() {
  StopAllRoutines();
}

World& Component::GetWorld() const {
  return object_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled)
    return;
  enabled_ = enabled;
  OnEnabledChanged();
}

bool Component::IsActiveAndEnabled() const {
  // object_ is null until GameObject::Attach sets it.
  return enabled_ && object_ && object_->ActiveInScene();
}

void Component::StopAllRoutines() {
  // Swap first: destroying a frame removes it from routines_.
  std::vector<std::shared_ptr<RoutineState>> doomed;
  doomed.swap(routines_);
  for (const auto& state : doomed) {
    // Destroying a coroutine that is not suspended is undefined behaviour, hence only the flag
    // here.
    if (state->running) {
      state->cancelled = true;
    } else if (state->handle) {
      std::coroutine_handle<> h = state->handle;
      state->handle = nullptr;
      h.destroy();
    }
  }
}

void Routine::promise_type::Attach(Component& owner) {
  state = std::make_shared<RoutineState>();
  state->owner = &owner;
  state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
  state->running = true;
  owner.routines_.push_back(state);
}

Routine::promise_type::~promise_type() {
  // Others sharing the state then see a null handle instead of one to a destroyed frame.
  state->handle = nullptr;
  if (Component* owner = state->owner) {
    auto& list = owner->routines_;
    list.erase(std::remove(list.begin(), list.end(), state), list.end());
  }
}

void Routine::promise_type::unhandled_exception() noexcept {
  LogError("a routine ended with an exception");
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  std::shared_ptr<RoutineState> state = h.promise().state;
  // The coroutine already counts as suspended here, which is what allows the h.destroy() calls
  // below.
  state->running = false;
  if (state->cancelled) {
    // Stopped during its own step: it ends here instead of waiting.
    h.destroy();
    return;
  }
  if (state->owner && !state->owner->Object().ActiveInScene()) {
    // Deactivation is what ends routines, so one started on an inactive object would otherwise
    // wait on forever.
    LogWarn("a routine of ", state->owner->Object().name, " stops: its object is inactive");
    h.destroy();
    return;
  }
  World::Current().ScheduleRoutine(state, seconds_, realtime_);
}

}  // namespace engine
