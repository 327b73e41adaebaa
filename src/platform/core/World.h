#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Service.h"
#include "platform/core/Template.h"

namespace engine {

/// The running game: objects, frame order, time, routines, scene loads.
///
/// One frame: queued events, service frame start, first frames, due physics steps (physics-step
/// hooks, then each service's Step), frame hooks, services after frame hooks, routines whose
/// wait has ended, drawing, due removals, then a requested scene load.
///
/// A held world (an advert covering the game) runs only the queued events, the services' frame
/// start and drawing: no game time passes and no component, physics step, routine, removal or
/// scene load runs until it is let go.
class World {
 public:
  static constexpr double kPhysicsStep = 0.02;

  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  /// The live world (there is one at a time).
  static World& Current();
  static bool Exists();

  /// Creates an empty active object at the origin; components added outside a build are created
  /// at once.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  /// Builds a copy of `t` at `position` (world) with z-rotation `rotation`; the copy's creation
  /// hooks have run when this returns. Returns nullptr (and logs) when `t` is null.
  GameObject* Instantiate(TemplateRef t, Vec3 position = {}, float rotation = 0,
                          GameObject* parent = nullptr);
  /// Creation hooks of everything built inside `fn` run when it returns, in creation order.
  void Build(const std::function<void()>& fn);

  /// First object in scene order with that name that is active in the scene; nullptr if none.
  GameObject* Find(std::string_view name) const;
  /// First object of that name, active or not.
  GameObject* FindAny(std::string_view name) const;
  std::vector<GameObject*> Objects() const;

  /// Requests a scene load that takes effect after the current frame. False for unknown names.
  bool LoadScene(const std::string& name);
  /// Loads a scene right now when called between frames; during a frame it acts as LoadScene
  /// (objects cannot vanish under the frame's own loops).
  bool LoadSceneNow(const std::string& name);
  const std::string& SceneName() const { return sceneName_; }

  /// Runs one frame of `unscaledDt` seconds (negative or NaN counts as 0).
  void Frame(double unscaledDt);
  /// Queues work for the start of the next frame (input, UI events, advert callbacks).
  void Post(std::function<void()> fn);

  /// Holds the game still from the next frame on (true) or lets it go; the time scale is left
  /// alone, and unscaled time keeps running.
  void SetHeld(bool held) { held_ = held; }
  bool Held() const { return held_; }

  float TimeScale() const { return timeScale_; }
  /// Scales frame time, physics time and routine waits; negative values and NaN are taken as 0.
  void SetTimeScale(float scale);
  /// Scaled seconds of the current frame.
  float DeltaTime() const { return static_cast<float>(deltaTime_); }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  double Time() const { return time_; }
  double RealTime() const { return realTime_; }
  uint64_t FrameCount() const { return frame_; }
  bool InPhysicsStep() const { return inPhysicsStep_; }

  int targetFrameRate = -1;  ///< Frames per second the front end aims for; -1 is unlimited.
  int vSyncCount = 1;        ///< 0 turns vertical sync off.

  /// Writes `text` as a debug line the first time it comes up since the current scene loaded, so
  /// a step that finds something missing every frame says so once per scene.
  void LogOncePerScene(std::string_view text);

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  /// The service of type S, made on first use.
  template <class S>
  S& GetService() {
    auto it = serviceIndex_.find(typeid(S));
    if (it != serviceIndex_.end())
      return static_cast<S&>(*services_[it->second]);
    services_.push_back(std::make_unique<S>(*this));
    serviceIndex_.emplace(typeid(S), services_.size() - 1);
    return static_cast<S&>(*services_.back());
  }
  template <class S>
  S* FindService() const {
    auto it = serviceIndex_.find(typeid(S));
    return it == serviceIndex_.end() ? nullptr : static_cast<S*>(services_[it->second].get());
  }

  // Used by GameObject and routines.
  void ScheduleRoutine(const std::shared_ptr<RoutineState>& state, double seconds, bool realtime);
  void RequestRemoval(GameObject& object, double delay);
  void ComponentAttached(Component& c);
  void ObjectActivated(GameObject& object);
  void ObjectDeactivated(GameObject& object);

 private:
  struct Sleeper {
    std::weak_ptr<RoutineState> state;
    double wake;
    uint64_t frame;
    bool realtime;
    uint64_t order;
    uint64_t seq;
  };

  void Create(Component& c);
  void RunHeldFrame();
  void StartFrame();
  void RunFirstFrames();
  void RunPhysics();
  void RunFrameHooks();
  void ResumeRoutines();
  void ApplyRemovals();
  void Destroy(GameObject& object);
  void UnloadScene();
  void FlushServices();
  void Compact();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; null once destroyed
  std::vector<Component*> pendingCreate_;
  int buildDepth_ = 0;
  std::vector<std::function<void()>> posted_;
  std::vector<Sleeper> sleepers_;
  std::map<GameObject*, double> removals_;
  std::vector<std::unique_ptr<Service>> services_;
  std::map<std::type_index, size_t> serviceIndex_;
  std::set<std::string, std::less<>> loggedThisScene_;
  std::string sceneName_;
  std::string requestedScene_;
  bool sceneRequested_ = false;
  float timeScale_ = 1.0f;
  double deltaTime_ = 0, unscaledDelta_ = 0, time_ = 0, realTime_ = 0, physicsAccumulator_ = 0;
  uint64_t frame_ = 0, nextOrder_ = 1, nextSeq_ = 1;
  bool inPhysicsStep_ = false;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  bool dirty_ = false;
  bool held_ = false;
};

}  // namespace engine
