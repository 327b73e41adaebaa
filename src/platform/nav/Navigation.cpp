#include "platform/nav/Navigation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/nav/PathAgent.h"

namespace engine {
namespace {

constexpr float kInfinito = std::numeric_limits<float>::infinity();
constexpr float kDiagonal = 1.41421356f;

struct Vecino {
  int dx, dy;
  float coste;
};
constexpr Vecino kVecinos[] = {
    {1, 0, 1},         {-1, 0, 1},         {0, 1, 1},          {0, -1, 1},
    {1, 1, kDiagonal}, {1, -1, kDiagonal}, {-1, 1, kDiagonal}, {-1, -1, kDiagonal},
};

// Octile distance: the exact cost on an open 8-connected grid, so never an overestimate.
float Octil(GridCell a, GridCell b) {
  const float dx = static_cast<float>(std::abs(a.x - b.x));
  const float dy = static_cast<float>(std::abs(a.y - b.y));
  return std::max(dx, dy) + (kDiagonal - 1) * std::min(dx, dy);
}

}  // namespace

std::optional<GridCell> PathPlan::Next(GridCell from) const {
  const WalkableGrid* grid = gridRaw_;
  if (!grid || !grid->Inside(from))
    return std::nullopt;
  const int i = grid->Index(from);
  if (!closed_[static_cast<size_t>(i)])
    return std::nullopt;
  if (from == goal_)
    return goal_;
  const int32_t n = next_[static_cast<size_t>(i)];
  if (n < 0)
    return std::nullopt;
  return grid->CellOf(n);
}

void Navigation::Register(PathAgent& agent) {
  agents_.emplace_back(&agent);
}

void Navigation::Step(double) {
  // The agents' bodies have moved: they are looked at again when next asked.
  standingsStale_ = true;
}

const std::vector<Navigation::Standing>& Navigation::Standings() {
  if (standingsStale_) {
    standingsStale_ = false;
    standings_.clear();
    for (const Handle<PathAgent>& h : agents_) {
      PathAgent* a = h.Get();
      if (a && a->Object().ActiveInScene())
        standings_.push_back({a, a->BodyPosition(), a->radius});
    }
  }
  return standings_;
}

void Navigation::Flush() {
  // Agents that are gone leave the list now and then, not on every removal.
  if (agents_.size() > 16 &&
      std::any_of(agents_.begin(), agents_.end(), [](const Handle<PathAgent>& h) { return !h; })) {
    std::erase_if(agents_, [](const Handle<PathAgent>& h) { return !h; });
  }
}

const PathPlan* Navigation::Plan(const std::shared_ptr<const WalkableGrid>& grid, GridCell from,
                                 GridCell goal) {
  if (!grid || !grid->Walkable(from) || !grid->Walkable(goal))
    return nullptr;
  PathPlan& plan = PlanFor(grid, goal);
  plan.lastUse_ = ++uses_;
  if (plan.closed_[static_cast<size_t>(grid->Index(from))])
    return &plan;
  return Search(plan, *grid, from) ? &plan : nullptr;
}

PathPlan& Navigation::PlanFor(const std::shared_ptr<const WalkableGrid>& grid, GridCell goal) {
  // Plans of grids that are gone or changed are of no use to anyone.
  std::erase_if(plans_, [](const std::unique_ptr<PathPlan>& p) {
    const auto g = p->grid_.lock();
    return !g || g->Version() != p->version_;
  });
  for (auto& p : plans_) {
    if (p->gridRaw_ == grid.get() && p->goal_ == goal)
      return *p;
  }
  std::unique_ptr<PathPlan> plan;
  if (plans_.size() >= kMaxPlans) {
    auto viejo = std::min_element(plans_.begin(), plans_.end(), [](const auto& a, const auto& b) {
      return a->lastUse_ < b->lastUse_;
    });
    plan = std::move(*viejo);
    plans_.erase(viejo);
  } else {
    plan = std::make_unique<PathPlan>();
  }
  ++stats_.plansMade;
  const size_t celdas = static_cast<size_t>(grid->Width()) * static_cast<size_t>(grid->Height());
  plan->grid_ = grid;
  plan->gridRaw_ = grid.get();
  plan->version_ = grid->Version();
  plan->goal_ = goal;
  plan->g_.assign(celdas, kInfinito);
  plan->next_.assign(celdas, -1);
  plan->closed_.assign(celdas, 0);
  plan->open_.clear();
  plan->toward_ = goal;
  const int32_t inicio = grid->Index(goal);
  plan->g_[static_cast<size_t>(inicio)] = 0;
  plan->open_.push_back({0, inicio});
  plans_.push_back(std::move(plan));
  return *plans_.back();
}

// Plan: A* from the goal toward `from`, resumed where earlier searches of the same plan stopped.
// Closed cells keep their final costs whatever start they were searched for, and the frontier
// stays valid, so aiming the heuristic at a new start only needs the heap's keys recomputed.
bool Navigation::Search(PathPlan& plan, const WalkableGrid& grid, GridCell from) {
  ++stats_.searches;
  const auto mayor = [](const PathPlan::Open& a, const PathPlan::Open& b) { return a.f > b.f; };
  if (!(plan.toward_ == from)) {
    plan.toward_ = from;
    for (PathPlan::Open& o : plan.open_)
      o.f = plan.g_[static_cast<size_t>(o.cell)] + Octil(grid.CellOf(o.cell), from);
    std::make_heap(plan.open_.begin(), plan.open_.end(), mayor);
  }
  const int32_t objetivo = grid.Index(from);
  while (!plan.open_.empty()) {
    std::pop_heap(plan.open_.begin(), plan.open_.end(), mayor);
    const int32_t actual = plan.open_.back().cell;
    plan.open_.pop_back();
    if (plan.closed_[static_cast<size_t>(actual)])
      continue;  // a stale entry
    plan.closed_[static_cast<size_t>(actual)] = 1;
    ++stats_.cellsExpanded;
    const GridCell c = grid.CellOf(actual);
    const float g = plan.g_[static_cast<size_t>(actual)];
    for (const Vecino& v : kVecinos) {
      const GridCell n{c.x + v.dx, c.y + v.dy};
      if (!grid.Walkable(n))
        continue;
      // A diagonal step needs both cells beside it, so no path cuts a wall's corner.
      if (v.dx != 0 && v.dy != 0 &&
          (!grid.Walkable({c.x + v.dx, c.y}) || !grid.Walkable({c.x, c.y + v.dy})))
        continue;
      const int32_t ni = grid.Index(n);
      const float ng = g + v.coste;
      if (plan.closed_[static_cast<size_t>(ni)] || ng >= plan.g_[static_cast<size_t>(ni)])
        continue;
      plan.g_[static_cast<size_t>(ni)] = ng;
      plan.next_[static_cast<size_t>(ni)] = actual;
      plan.open_.push_back({ng + Octil(n, from), ni});
      std::push_heap(plan.open_.begin(), plan.open_.end(), mayor);
    }
    if (actual == objetivo)
      return true;
  }
  return false;
}

}  // namespace engine
