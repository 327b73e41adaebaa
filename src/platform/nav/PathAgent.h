#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/nav/WalkableGrid.h"

namespace engine {

class Rigidbody2D;
class Collider;
class Navigation;

/// Moves its object toward `target` along a path on `grid`, steering its Rigidbody2D by velocity
/// every physics step (or its transform, without a body). The component's switch is the agent's:
/// switched off, it plans nothing and its body's velocity is zero. It re-plans when the target or
/// the agent enters another cell, when the grid changes and when it makes no headway; between
/// plans it heads for the farthest cell of the path that it can reach in a straight line.
/// Held up by other agents for a moment, it passes through those in front of it (their solid
/// contact is switched off until the two are apart), so a crowd never locks up in a doorway.
/// A target off the walkable area, or an agent that cannot reach it, stands still.
class PathAgent : public Component {
 public:
  static void Describe(ClassBuilder<PathAgent>& c);

  ObjectHandle target;
  /// World units per second; 0 or less stands still.
  float maxSpeed = 0;
  /// Half the agent's width in world units: the clearance kept from walls when cutting corners,
  /// and how close other agents may come before it steers apart.
  float radius = 0.35f;
  /// World units from the target at which the agent stops.
  float stoppingDistance = 0;
  /// Strength of the steering apart from other agents, as a share of the maximum speed.
  float separation = 1.0f;
  std::shared_ptr<const WalkableGrid> grid;

  /// The velocity the agent wants this step, before physics; zero when off or still.
  Vec2 DesiredVelocity() const { return desired_; }
  /// Where its body is: its rigid body's position, or its object's without one.
  Vec2 BodyPosition() const;
  /// The point it heads for now, when it has one.
  std::optional<Vec2> Waypoint() const { return waypoint_; }

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnEnabledChanged() override;
  void OnActiveChanged(bool activeInScene) override;

 private:
  /// The way to go this step; none when there is no way (off, no target or grid, the target
  /// off the map or out of reach), and then the agent stands still.
  std::optional<Vec2> Seek(Vec2 pos, Navigation& nav);
  /// The push apart from agents too close, for an agent heading along `seek`.
  Vec2 Separate(Vec2 pos, Vec2 seek, Navigation& nav) const;
  bool Replan(Vec2 pos, Vec2 goalPos, GridCell me, GridCell goal, Navigation& nav, int lookahead);
  void Stop();
  /// Calls `f(other, offset, reach)` for every other agent in the scene nearer than `reach`
  /// (the two radii and a margin); `offset` points from this agent to the other.
  template <class F>
  void ForNear(Vec2 pos, Navigation& nav, F&& f) const;
  /// Its solid collider, if it has one.
  Collider* Solid() const;
  /// Held up by agents in front of it for a headway check, it passes through them until clear.
  void PassThrough(Vec2 pos, Vec2 heading, Navigation& nav);
  /// Settles it in the crowd round `target`, or sets it passing through the agents in front of
  /// it when `stuck`, and ends the passing it no longer needs.
  void Crowd(Vec2 pos, Vec2 target, bool stuck, Navigation& nav);
  /// Whether an agent in front of it, within reach, has settled in the crowd round the target.
  bool BehindSettled(Vec2 pos, Vec2 heading, Navigation& nav) const;
  /// Ends the passing through agents it has cleared (all of them with `all`).
  void EndPassing(Vec2 pos, bool all);

  Handle<Rigidbody2D> body_;
  Vec2 desired_;
  std::optional<Vec2> waypoint_;
  bool direct_ = false;  // the target itself is in straight reach
  std::optional<GridCell> goalCell_, ownCell_;
  const WalkableGrid* planGrid_ = nullptr;
  uint64_t planVersion_ = 0;
  float sinceCheck_ = 0;  // seconds since the last headway check
  float sinceLook_ = 0;   // seconds since the last look along the path
  int stuckCount_ = 0;    // headway checks failed in a row
  Vec2 checkPos_;
  std::vector<Handle<PathAgent>> passing_;  // agents it passes through
  bool settled_ = false;                    // settled in the crowd round its target
};

}  // namespace engine
