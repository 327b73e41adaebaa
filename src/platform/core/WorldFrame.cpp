// One frame of the world: its phases in order, the routines' wake-ups and the removals due.
#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {
namespace {
// Sums of frame times are compared with this slack so six frames of 1/60 s end a 0.1 s wait.
constexpr double kTimeSlack = 1e-6;
// A very slow frame runs at most this many physics steps, so the game cannot spiral.
constexpr int kMaxStepsPerFrame = 10;
}  // namespace

// By index: a service's hook may make another service (a contact handler playing a sound).
void World::FlushServices() {
  for (size_t i = 0; i < services_.size(); ++i)
    services_[i]->Flush();
}

void World::Frame(double unscaledDt) {
  if (!(unscaledDt > 0))
    unscaledDt = 0;
  inFrame_ = true;
  ++frame_;
  unscaledDelta_ = unscaledDt;
  realTime_ += unscaledDt;
  if (held_) {
    RunHeldFrame();
    return;
  }
  deltaTime_ = unscaledDt * timeScale_;
  time_ += deltaTime_;

  StartFrame();

  RunFirstFrames();
  FlushServices();
  RunPhysics();
  RunFrameHooks();
  for (size_t i = 0; i < services_.size(); ++i)
    services_[i]->AfterFrameHooks();
  FlushServices();
  ResumeRoutines();
  FlushServices();
  for (size_t i = 0; i < services_.size(); ++i)
    services_[i]->Draw();
  ApplyRemovals();
  FlushServices();

  inFrame_ = false;
  if (sceneRequested_) {
    sceneRequested_ = false;
    LoadSceneNow(requestedScene_);
  }
}

// Queued work and events first, then each service's frame start: held frames too.
void World::StartFrame() {
  std::vector<std::function<void()>> posted;
  posted.swap(posted_);
  for (auto& fn : posted)
    fn();
  for (size_t i = 0; i < services_.size(); ++i)
    services_[i]->FrameStart();
  FlushServices();
}

// Events still arrive (the advert's close control takes pointers) and the screen is drawn; the
// game itself does not move. A scene load asked for meanwhile waits for the release.
void World::RunHeldFrame() {
  deltaTime_ = 0;
  StartFrame();
  for (size_t i = 0; i < services_.size(); ++i)
    services_[i]->Draw();
  FlushServices();
  inFrame_ = false;
}

void World::RunFirstFrames() {
  // By index: copies made by a first frame get theirs in the same pass.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c || c->firstFrameDone_ || !c->created_ || !c->enabled_ || !c->object_->ActiveInScene())
      continue;
    c->firstFrameDone_ = true;
    c->OnFirstFrame();
  }
}

void World::RunPhysics() {
  physicsAccumulator_ += deltaTime_;
  int steps = 0;
  while (physicsAccumulator_ + kTimeSlack >= kPhysicsStep) {
    physicsAccumulator_ -= kPhysicsStep;
    if (++steps > kMaxStepsPerFrame) {
      physicsAccumulator_ = 0;
      break;
    }
    inPhysicsStep_ = true;
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c && c->firstFrameDone_ && c->enabled_ && c->object_->ActiveInScene())
        c->OnPhysicsStep();
    }
    for (size_t i = 0; i < services_.size(); ++i)
      services_[i]->Step(kPhysicsStep);
    inPhysicsStep_ = false;
    FlushServices();
  }
}

void World::RunFrameHooks() {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->firstFrameDone_ && c->enabled_ && c->object_->ActiveInScene())
      c->OnFrame();
  }
}

void World::ScheduleRoutine(const std::shared_ptr<RoutineState>& state, double seconds,
                            bool realtime) {
  const double now = realtime ? realTime_ : time_;
  // NaN from bad data counts as 0 rather than a wait that never ends.
  const double wait = seconds > 0 ? seconds : 0.0;
  sleepers_.push_back({state, now + wait, frame_, realtime, state->owner->order_, nextSeq_++});
}

void World::ResumeRoutines() {
  std::vector<Sleeper> due;
  std::vector<Sleeper> keep;
  keep.reserve(sleepers_.size());
  for (Sleeper& s : sleepers_) {
    if (s.state.expired())
      continue;
    const double now = s.realtime ? realTime_ : time_;
    if (s.frame < frame_ && now + kTimeSlack >= s.wake) {
      due.push_back(std::move(s));
    } else {
      keep.push_back(std::move(s));
    }
  }
  sleepers_.swap(keep);
  std::sort(due.begin(), due.end(), [](const Sleeper& a, const Sleeper& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
  for (Sleeper& s : due) {
    std::shared_ptr<RoutineState> st = s.state.lock();
    if (!st || st->cancelled || !st->handle)
      continue;
    st->running = true;
    st->handle.resume();
  }
}

void World::RequestRemoval(GameObject& object, double delay) {
  if (object.removed_)
    return;
  // Zero, negative and NaN delays all mean the end of this frame.
  const double at = delay > 0 ? time_ + delay : -std::numeric_limits<double>::infinity();
  auto [it, inserted] = removals_.emplace(&object, at);
  if (!inserted)
    it->second = std::min(it->second, at);
}

void World::ApplyRemovals() {
  std::vector<GameObject*> due;
  for (const auto& [o, at] : removals_) {
    if (time_ + kTimeSlack >= at)
      due.push_back(o);
  }
  if (due.empty())
    return;
  // Destroy in creation order so hooks run predictably.
  std::sort(due.begin(), due.end(),
            [](GameObject* a, GameObject* b) { return a->order_ < b->order_; });
  for (GameObject* o : due) {
    if (!o->removed_)
      Destroy(*o);
  }
  Compact();
}

void World::Destroy(GameObject& object) {
  std::vector<GameObject*> doomed;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->removed_)
      continue;
    o->removed_ = true;
    doomed.push_back(o);
    for (GameObject* child : o->children_)
      stack.push_back(child);
  }
  for (GameObject* o : doomed) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      c->StopAllRoutines();
      if (c->created_)
        c->OnRemove();
    }
  }
  for (GameObject* o : doomed) {
    for (size_t i = 0; i < services_.size(); ++i)
      services_[i]->ObjectRemoving(*o);
  }
  if (object.parent_)
    object.Reparent(nullptr);
  dirty_ = true;
}

void World::Compact() {
  if (!dirty_)
    return;
  dirty_ = false;
  // A remove hook may have moved objects across the boundary of what goes: cut those links so
  // no survivor keeps a pointer to a destroyed parent or child.
  for (const auto& o : objects_) {
    if (o->parent_ && o->removed_ != o->parent_->removed_)
      o->Reparent(nullptr);
  }
  for (Component*& c : components_) {
    if (c && c->object_->removed_)
      c = nullptr;
  }
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr),
                    components_.end());
  for (auto it = removals_.begin(); it != removals_.end();) {
    it = it->first->removed_ ? removals_.erase(it) : std::next(it);
  }
  objects_.erase(
      std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->removed_; }),
      objects_.end());
}

}  // namespace engine
