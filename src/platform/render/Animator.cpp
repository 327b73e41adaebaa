/*
 * Describes animation state machines and holds the parameters and current state of one object
 * playing them. A controller is filled through chained calls and then given to SetController,
 * which makes a value slot for each parameter. Slots and parameters share the same index, so a
 * controller's parameters must be complete before it is handed over. Game code then sets bools and
 * triggers by name, or jumps to a state with Play.
 */
#include "platform/render/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace engine {

float AnimClip::Length() const {
  // Frames take precedence over the stored length: frames of 0.1, 0.1 and 0.3 seconds give 0.5,
  // whatever `length` says.
  if (frames.empty())
    return length;
  float total = 0;
  for (const AnimFrame& f : frames)
    total += f.seconds;
  return total;
}

AnimatorController& AnimatorController::Bool(const std::string& name, bool initial) {
  parameters.push_back({name, AnimParamKind::Bool, initial});
  return *this;
}
AnimatorController& AnimatorController::Trigger(const std::string& name) {
  parameters.push_back({name, AnimParamKind::Trigger, false});
  return *this;
}
AnimatorController& AnimatorController::Clip(AnimClip clip) {
  // Order matters for the first clip added: SetController and OnActiveChanged enter index 0.
  clips.push_back(std::move(clip));
  return *this;
}
AnimatorController& AnimatorController::Transition(AnimTransition t) {
  transitions.push_back(std::move(t));
  return *this;
}
int AnimatorController::FindClip(std::string_view name) const {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name == name)
      return static_cast<int>(i);
  }
  return -1;
}
int AnimatorController::FindParam(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    // The first match wins, so a second parameter with the same name could not be reached by name.
    if (parameters[i].name == name)
      return static_cast<int>(i);
  }
  return -1;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  params_.clear();
  warned_.clear();
  // -1 means no state, which is what remains when the controller is null or has no clips.
  state_ = -1;
  if (!controller_)
    return;
  // Same order as the controller's parameters, as Param uses one index for both. Values and
  // trigger counts from the previous controller are gone.
  for (const AnimParam& p : controller_->parameters)
    params_.push_back({p.initial, 0});
  for (const AnimTransition& t : controller_->transitions) {
    // Bad transitions are only logged and stay in the controller. An empty `from` is allowed and
    // not looked up.
    if (controller_->FindClip(t.to) < 0 || (!t.from.empty() && controller_->FindClip(t.from) < 0)) {
      LogWarn("Animator on ", Object().name, ": transition ", t.from, " -> ", t.to,
              " names no clip");
    }
  }
  if (!controller_->clips.empty())
    Enter(0);
}

const Animator::ParamState* Animator::Param(std::string_view name, bool warn) const {
  const int i = controller_ ? controller_->FindParam(name) : -1;
  // Points into `params_`, so it must not be kept across SetController.
  if (i >= 0)
    return &params_[static_cast<size_t>(i)];
  // Each unknown name is logged once per controller, which keeps a call made every frame from
  // flooding the log.
  if (warn && warned_.find(name) == warned_.end()) {
    warned_.emplace(name);
    LogWarn("Animator on ", Object().name, " has no parameter ", name);
  }
  return nullptr;
}
Animator::ParamState* Animator::Param(std::string_view name, bool warn) {
  return const_cast<ParamState*>(static_cast<const Animator*>(this)->Param(name, warn));
}

bool Animator::IsTrigger(std::string_view name) const {
  const int i = controller_ ? controller_->FindParam(name) : -1;
  // False for an unknown name as well as for a bool, so the setters that warn look up the slot
  // first.
  return i >= 0 && controller_->parameters[static_cast<size_t>(i)].kind == AnimParamKind::Trigger;
}
bool Animator::HasParameter(std::string_view name) const {
  return Param(name, false) != nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
  ParamState* p = Param(name, true);
  if (!p)
    return;
  if (IsTrigger(name)) {
    LogWarn("Animator on ", Object().name, ": ", name, " is a trigger, not a bool");
    return;
  }
  p->value = value;
}
bool Animator::GetBool(std::string_view name) const {
  const ParamState* p = Param(name, false);
  return p && !IsTrigger(name) && p->value;
}
void Animator::SetTrigger(std::string_view name) {
  ParamState* p = Param(name, true);
  if (!p)
    return;
  if (!IsTrigger(name)) {
    LogWarn("Animator on ", Object().name, ": ", name, " is a bool, not a trigger");
    return;
  }
  p->value = true;
  // Counts calls, not pending triggers: two calls in a row leave one pending trigger but a count
  // of 2. ResetTrigger clears the pending flag and keeps the count.
  ++p->count;
}
void Animator::ResetTrigger(std::string_view name) {
  if (ParamState* p = Param(name, true); p && IsTrigger(name))
    p->value = false;
}
bool Animator::TriggerPending(std::string_view name) const {
  const ParamState* p = Param(name, false);
  return p && IsTrigger(name) && p->value;
}
int32_t Animator::TriggerCount(std::string_view name) const {
  const ParamState* p = Param(name, false);
  return p && IsTrigger(name) ? p->count : 0;
}

bool Animator::Play(std::string_view state) {
  const int i = controller_ ? controller_->FindClip(state) : -1;
  if (i < 0) {
    LogWarn("Animator on ", Object().name, " has no state ", state);
    return false;
  }
  // There is no check against the current state, so playing the state already active enters it
  // again. Only this path applies the frame right here.
  Enter(i);
  ApplyFrame();
  return true;
}

std::string_view Animator::StateName() const {
  if (!controller_ || state_ < 0)
    return {};
  // A view into the controller's own string, valid only while that controller lives.
  return controller_->clips[static_cast<size_t>(state_)].name;
}

void Animator::OnCreate() {
  GetWorld().GetService<AnimatorService>().Register(*this);
}

void Animator::OnActiveChanged(bool activeInScene) {
  // Reactivation goes back to the first clip instead of resuming; parameter values are not reset
  // here.
  if (activeInScene && controller_ && !controller_->clips.empty())
    Enter(0);
}

}  // namespace engine
