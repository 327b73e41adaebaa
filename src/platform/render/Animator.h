#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Service.h"
#include "platform/core/Value.h"
#include "platform/render/Sprite.h"

namespace engine {

class World;

/// One picture of a clip, shown for `seconds`. An empty image leaves the Sprite's image as it is;
/// a colour, when given, tints the object's Sprite (or its UI image: fades).
struct AnimFrame {
  AnimFrame() = default;
  AnimFrame(std::string image, float seconds = 0.1f, std::optional<Color> color = {})
      : image(std::move(image)), seconds(seconds), color(color) {}
  std::string image;
  float seconds = 0.1f;
  std::optional<Color> color;
};

/// At `time` seconds into its clip, runs `operation` (of class `className` when not empty) on
/// the animator's own object, or on `target`: a child of that name, else an active object of that
/// name.
struct AnimEvent {
  AnimEvent() = default;
  AnimEvent(float time, std::string operation, std::string className = {}, std::string target = {},
            Value arg = {})
      : time(time),
        operation(std::move(operation)),
        className(std::move(className)),
        target(std::move(target)),
        arg(arg) {}
  float time = 0;
  std::string operation;
  std::string className;
  std::string target;
  Value arg;
};

/// A named clip; each clip is one state of the machine.
struct AnimClip {
  AnimClip() = default;
  AnimClip(std::string name, std::vector<AnimFrame> frames, bool loop = true,
           std::vector<AnimEvent> events = {})
      : name(std::move(name)), frames(std::move(frames)), loop(loop), events(std::move(events)) {}
  std::string name;
  std::vector<AnimFrame> frames;
  bool loop = true;
  std::vector<AnimEvent> events;
  float length = 0;  ///< Used only when there are no frames (a clip of events alone).

  /// Seconds one pass lasts: the frames' total, or `length` without frames.
  float Length() const;
};

enum class AnimParamKind { Bool, Trigger };

struct AnimParam {
  std::string name;
  AnimParamKind kind = AnimParamKind::Bool;
  bool initial = false;
};

/// A bool parameter must equal `value`; a trigger must be set (and is consumed by the transition).
struct AnimCondition {
  AnimCondition() = default;
  AnimCondition(std::string parameter, bool value = true)
      : parameter(std::move(parameter)), value(value) {}
  std::string parameter;
  bool value = true;
};

/// From state `from` (empty: from any state) to `to` when every condition holds and, with
/// `atEnd`, once `from` has played one full pass. The first transition in list order that holds
/// is taken, at most one a frame. A from-any transition enters the state it is already in (and so
/// restarts it) only with `restart`; otherwise a condition that keeps holding would restart the
/// state every frame.
struct AnimTransition {
  AnimTransition() = default;
  AnimTransition(std::string from, std::string to, std::vector<AnimCondition> conditions = {},
                 bool atEnd = false, bool restart = false)
      : from(std::move(from)),
        to(std::move(to)),
        conditions(std::move(conditions)),
        atEnd(atEnd),
        restart(restart) {}
  std::string from;
  std::string to;
  std::vector<AnimCondition> conditions;
  bool atEnd = false;
  bool restart = false;
};

/// The shared description of a state machine: parameters, clips (the first is the entry state)
/// and transitions. Many animators may share one.
struct AnimatorController {
  std::vector<AnimParam> parameters;
  std::vector<AnimClip> clips;
  std::vector<AnimTransition> transitions;

  AnimatorController& Bool(const std::string& name, bool initial = false);
  AnimatorController& Trigger(const std::string& name);
  AnimatorController& Clip(AnimClip clip);
  AnimatorController& Transition(AnimTransition t);
  /// Index of the clip named `name`, or -1.
  int FindClip(std::string_view name) const;
  int FindParam(std::string_view name) const;
};

/// Plays an AnimatorController on its object, driving the object's Sprite. Advances in scaled
/// game time after the frame hooks (or in unscaled time, see `unscaledTime`); a disabled animator
/// is frozen (parameters still take values). Reactivating its object starts it again from the
/// entry state, keeping the parameters.
class Animator : public Component {
 public:
  /// Advance in unscaled seconds, so the clips play on while the game is paused (time scale 0):
  /// for interface animations such as the computer screen's. Off by default.
  bool unscaledTime = false;

  /// Installs `controller` (null removes it): parameters at their initial values, entry state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  /// Unknown names are logged once per name and otherwise ignored.
  void SetBool(std::string_view name, bool value);
  /// False for unknown names and for triggers.
  bool GetBool(std::string_view name) const;
  /// Sets the trigger until a transition consumes it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  /// The trigger is set and not yet consumed.
  bool TriggerPending(std::string_view name) const;
  /// Times the trigger was set since this animator was made.
  int32_t TriggerCount(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  bool IsTrigger(std::string_view name) const;

  /// Jumps to the state named `state` from its start. False (logged) when there is none.
  bool Play(std::string_view state);
  /// Name of the current state; empty without a controller.
  std::string_view StateName() const;
  /// Seconds into the current pass of the current state's clip.
  float StateTime() const { return time_; }

  /// One animation step of `dt` seconds: transitions, then time, sprite and events.
  void Advance(float dt);

 protected:
  void OnCreate() override;
  void OnActiveChanged(bool activeInScene) override;

 private:
  struct ParamState {
    bool value = false;
    int32_t count = 0;
  };
  const ParamState* Param(std::string_view name, bool warn) const;
  ParamState* Param(std::string_view name, bool warn);
  bool TakeTransition();
  void Enter(int state);
  void ApplyFrame() const;
  void Fire(const std::vector<AnimEvent>& due);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<ParamState> params_;
  mutable std::set<std::string, std::less<>> warned_;
  int state_ = -1;
  float time_ = 0;        // within the current pass
  float played_ = 0;      // since the state was entered, across passes
  float lastEvent_ = -1;  // events at or before this time of the pass have fired
};

/// Advances every live animator after the frame hooks, in the order they were made.
class AnimatorService : public Service {
 public:
  explicit AnimatorService(World& world) : world_(world) {}
  void Register(Animator& a) { animators_.emplace_back(&a); }
  void AfterFrameHooks() override;

 private:
  World& world_;
  std::vector<Handle<Animator>> animators_;
};

}  // namespace engine
