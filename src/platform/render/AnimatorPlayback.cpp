#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiElement.h"

namespace engine {
namespace {
// A looping clip wraps at most this many times in one step; a huge step skips the rest.
constexpr int kMaxWrapsPerStep = 4;
// Slack when judging whether a clip has played to its end.
constexpr float kEndSlack = 1e-5f;
constexpr float kBeforeStart = -1.0f;
}  // namespace

void Animator::Enter(int state) {
  state_ = state;
  time_ = 0;
  played_ = 0;
  lastEvent_ = kBeforeStart;
}

bool Animator::TakeTransition() {
  const auto& clips = controller_->clips;
  for (const AnimTransition& t : controller_->transitions) {
    const int to = controller_->FindClip(t.to);
    if (to < 0)
      continue;
    if (t.from.empty()) {
      if (to == state_ && !t.restart)
        continue;
    } else if (t.from != clips[static_cast<size_t>(state_)].name) {
      continue;
    }
    if (t.atEnd && played_ + kEndSlack < clips[static_cast<size_t>(state_)].Length())
      continue;
    const bool holds =
        std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimCondition& c) {
          const ParamState* p = Param(c.parameter, true);
          if (!p)
            return false;
          return IsTrigger(c.parameter) ? p->value : p->value == c.value;
        });
    if (!holds)
      continue;
    for (const AnimCondition& c : t.conditions) {
      if (IsTrigger(c.parameter))
        Param(c.parameter, false)->value = false;
    }
    Enter(to);
    return true;
  }
  return false;
}

// Plan: take at most one transition, move the clip time on (wrapping loops, holding one-shot
// clips on their last frame), show the frame for the new time, then run the events whose times
// were passed. Events run last, on a copy, because they may change this animator or its object.
void Animator::Advance(float dt) {
  if (!controller_ || state_ < 0)
    return;
  TakeTransition();
  const AnimClip& clip = controller_->clips[static_cast<size_t>(state_)];
  const float length = clip.Length();
  std::vector<AnimEvent> due;
  auto collect = [&](float after, float upTo) {
    for (const AnimEvent& e : clip.events) {
      if (e.time > after && e.time <= upTo)
        due.push_back(e);
    }
  };
  constexpr float kPastEnd = std::numeric_limits<float>::infinity();
  float t = time_ + std::max(dt, 0.0f);
  played_ += std::max(dt, 0.0f);
  if (clip.loop && length > 0) {
    for (int wraps = 0; t >= length && wraps < kMaxWrapsPerStep; ++wraps) {
      collect(lastEvent_, kPastEnd);
      t -= length;
      lastEvent_ = kBeforeStart;
    }
    if (t >= length)
      t = std::fmod(t, length);
    collect(lastEvent_, t);
  } else if (t + kEndSlack >= length) {
    t = std::max(length, 0.0f);
    collect(lastEvent_, kPastEnd);
  } else {
    collect(lastEvent_, t);
  }
  lastEvent_ = t;
  time_ = t;
  ApplyFrame();
  Fire(due);
}

void Animator::ApplyFrame() const {
  if (!controller_ || state_ < 0)
    return;
  const AnimClip& clip = controller_->clips[static_cast<size_t>(state_)];
  if (clip.frames.empty())
    return;
  const AnimFrame* frame = &clip.frames.back();
  float end = 0;
  for (const AnimFrame& f : clip.frames) {
    end += f.seconds;
    if (time_ < end) {
      frame = &f;
      break;
    }
  }
  // A clip drives the object's sprite, or else its UI image or button (the computer screen's
  // icons, its hack button, the fade).
  if (Sprite* sprite = Object().Get<Sprite>()) {
    if (!frame->image.empty())
      sprite->image = frame->image;
    if (frame->color)
      sprite->color = *frame->color;
  } else if (UiImage* image = Object().Get<UiImage>()) {
    if (!frame->image.empty())
      image->image = frame->image;
    if (frame->color)
      image->color = *frame->color;
  } else if (UiButton* button = Object().Get<UiButton>()) {
    if (!frame->image.empty())
      button->image = frame->image;
    if (frame->color)
      button->color = *frame->color;
  }
}

void Animator::Fire(const std::vector<AnimEvent>& due) {
  for (const AnimEvent& e : due) {
    GameObject* target = &Object();
    if (!e.target.empty()) {
      target = Object().FindChild(e.target);
      if (!target)
        target = GetWorld().Find(e.target);
    }
    if (!target) {
      LogWarn("Animator on ", Object().name, ": event ", e.operation, " finds no object ",
              e.target);
      continue;
    }
    Registry::Invoke(*target, e.className, e.operation, e.arg);
  }
}

void AnimatorService::AfterFrameHooks() {
  const float dt = world_.DeltaTime();
  const float unscaledDt = world_.UnscaledDeltaTime();
  // By index: an event may make new animators, which then wait for the next frame.
  const size_t n = animators_.size();
  for (size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i].Get();
    if (a && a->IsActiveAndEnabled())
      a->Advance(a->unscaledTime ? unscaledDt : dt);
  }
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}

}  // namespace engine
