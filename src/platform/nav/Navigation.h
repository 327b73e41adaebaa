#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Service.h"
#include "platform/nav/WalkableGrid.h"

namespace engine {

class World;
class PathAgent;

/// One goal cell's plan: a search grown backward from the goal, shared by every agent heading
/// there. Closed cells know their exact distance to the goal and the next cell toward it.
class PathPlan {
 public:
  GridCell Goal() const { return goal_; }
  /// The next cell from `from` toward the goal (the goal itself when `from` is the goal); none
  /// while `from` is not planned yet or cannot reach the goal.
  std::optional<GridCell> Next(GridCell from) const;

 private:
  friend class Navigation;
  std::weak_ptr<const WalkableGrid> grid_;
  const WalkableGrid* gridRaw_ = nullptr;  // identity of the grid, for the cache's look-up
  uint64_t version_ = 0;
  GridCell goal_;
  std::vector<float> g_;         // cost to the goal, in cells; infinite when unknown
  std::vector<int32_t> next_;    // index of the next cell toward the goal, -1 when none
  std::vector<uint8_t> closed_;  // 1 once the cost is final
  struct Open {
    float f;  // g + the heuristic to `toward_`
    int32_t cell;
  };
  std::vector<Open> open_;  // the frontier, a heap; entries of closed cells are stale
  GridCell toward_;         // the cell the heap's keys aim at
  uint64_t lastUse_ = 0;
};

/// What planning has cost in a world since the last reset.
struct NavigationStats {
  uint64_t plansMade = 0;      ///< Plans started for a goal cell (cache misses).
  uint64_t searches = 0;       ///< Searches run or resumed for a start cell.
  uint64_t cellsExpanded = 0;  ///< Cells closed by those searches.
  double seconds = 0;          ///< Wall-clock time spent planning and smoothing.
};

/// The planning of a world's path agents (World::GetService<Navigation>()): A* on a walkable
/// grid, 8-connected without cutting corners, grown backward from the goal cell. Plans are
/// cached per goal cell and grid, and a search for a new start cell resumes the goal's plan, so
/// many agents chasing one target cost little more than one. A grid change (its Version)
/// discards that grid's plans.
class Navigation : public Service {
 public:
  /// Plans kept at once; the one unused longest goes first.
  static constexpr size_t kMaxPlans = 8;

  explicit Navigation(World&) {}

  /// The plan toward `goal` on `grid`, searched until `from` is settled. Null when either cell
  /// is not walkable or `from` cannot reach `goal`.
  const PathPlan* Plan(const std::shared_ptr<const WalkableGrid>& grid, GridCell from,
                       GridCell goal);

  /// The live agents of this world, in the order they were made.
  const std::vector<Handle<PathAgent>>& Agents() const { return agents_; }
  void Register(PathAgent& agent);
  /// Where an agent active in its scene stood at the start of this physics step.
  struct Standing {
    Handle<PathAgent> agent;  ///< Null once the agent is gone.
    Vec2 position;            ///< Its body's, in world units.
    float radius;
  };
  /// Every agent active in its scene, as it stood at the start of this physics step, in the
  /// order they were made: one packed list, cheap to look through for neighbours.
  const std::vector<Standing>& Standings();

  const NavigationStats& Stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }
  /// Time spent by the agents in planning and smoothing; they report it here.
  void AddSeconds(double s) { stats_.seconds += s; }

  void Step(double dt) override;
  void Flush() override;

 private:
  PathPlan& PlanFor(const std::shared_ptr<const WalkableGrid>& grid, GridCell goal);
  bool Search(PathPlan& plan, const WalkableGrid& grid, GridCell from);

  std::vector<std::unique_ptr<PathPlan>> plans_;
  std::vector<Handle<PathAgent>> agents_;
  std::vector<Standing> standings_;  // taken again on the first question of each step
  bool standingsStale_ = true;
  NavigationStats stats_;
  uint64_t uses_ = 0;
};

}  // namespace engine
