#pragma once
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Component;

/// Book-keeping for one running routine; the owner and the scheduler share it.
struct RoutineState {
  std::coroutine_handle<> handle;
  Component* owner = nullptr;
  uint64_t seq = 0;
  bool running = false;    // inside a step right now
  bool cancelled = false;  // stopped while running: dies at its next wait
};

/// A timed routine: a coroutine member of a component. Calling it starts it and runs it up to its
/// first `co_await Wait(...)`; it then resumes in the frame's routine phase.
///
///   Routine Explode() { co_await Wait(1.0f); Boom(); }
class Routine {
 public:
  struct promise_type {
    template <class C, class... A>
    requires std::derived_from<std::remove_cvref_t<C>, Component>
    explicit promise_type(C& self, A&&...) { Attach(self); }
    ~promise_type();
    Routine get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    std::shared_ptr<RoutineState> state;

   private:
    void Attach(Component& owner);
  };
};

/// Suspends the routine for `seconds` of scaled game time (unscaled when `realtime`).
/// Zero or less resumes on the next frame.
struct Wait {
  explicit Wait(double seconds, bool realtime = false) : seconds_(seconds), realtime_(realtime) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}

 private:
  double seconds_;
  bool realtime_;
};

/// Suspends for `seconds` of unscaled time (advert loads and such).
inline Wait WaitRealtime(double seconds) {
  return Wait(seconds, true);
}

}  // namespace engine
