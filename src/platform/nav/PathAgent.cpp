#include "platform/nav/PathAgent.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

struct Ajustes {
  int anillos;     ///< Cells around a point searched for a walkable one (a target by a wall).
  int adelante;    ///< Path cells looked along for the farthest one in straight reach.
  float llegada;   ///< Share of a cell within which a waypoint counts as reached.
  float chequeo;   ///< Seconds between headway checks.
  float avance;    ///< Share of the distance it could cover below which it counts as stuck.
  float repaso;    ///< Seconds between looks along the path for a farther cell in straight reach.
  float adelanto;  ///< Share of a step between cells by which it heads ahead of where it is.
  float borde;     ///< Share of a cell past its edge within which an agent still counts as in it.
};
constexpr Ajustes kAjustes{.anillos = 2,
                           .adelante = 12,
                           .llegada = 0.15f,
                           .chequeo = 0.3f,
                           .avance = 0.4f,
                           .repaso = 0.2f,
                           .adelanto = 0.5f,
                           .borde = 0.15f};

Vec2 Limitar(Vec2 v, float maximo) {
  const float l = v.Length();
  return l > maximo && l > 0 ? v * (maximo / l) : v;
}

std::optional<GridCell> CeldaCaminable(const WalkableGrid& grid, Vec2 p, int anillos) {
  const std::optional<GridCell> c = grid.CellAt(p);
  if (c && grid.Walkable(*c))
    return c;
  return grid.NearestWalkable(p, anillos);
}

}  // namespace

void PathAgent::Describe(ClassBuilder<PathAgent>& c) {
  c.Field("target", &PathAgent::target)
      .Field("maxSpeed", &PathAgent::maxSpeed)
      .Field("radius", &PathAgent::radius)
      .Field("stoppingDistance", &PathAgent::stoppingDistance)
      .Field("separation", &PathAgent::separation)
      .View<bool>(
          "enabled", [](const PathAgent& a) { return a.Enabled(); },
          [](PathAgent& a, bool on) { a.SetEnabled(on); })
      .View<Vec2>(
          "desiredVelocity", [](const PathAgent& a) { return a.desired_; },
          [](PathAgent& a, Vec2 v) { a.desired_ = v; });
}

void PathAgent::OnCreate() {
  body_ = Object().Get<Rigidbody2D>();
  GetWorld().GetService<Navigation>().Register(*this);
  checkPos_ = BodyPosition();
  // Agents made together look ahead on different steps, so the work is spread out.
  sinceLook_ = kAjustes.repaso * static_cast<float>(CreationOrder() % 7) / 7.0f;
}

Vec2 PathAgent::BodyPosition() const {
  if (const Rigidbody2D* rb = body_.Get())
    return rb->Position();
  return Object().Position().XY();
}

void PathAgent::OnEnabledChanged() {
  if (!Enabled())
    Stop();
}

void PathAgent::OnActiveChanged(bool activeInScene) {
  if (!activeInScene)
    Stop();
}

void PathAgent::Stop() {
  EndPassing({}, true);
  desired_ = {};
  waypoint_.reset();
  goalCell_.reset();
  ownCell_.reset();
  direct_ = false;
  if (Rigidbody2D* rb = body_.Get())
    rb->SetVelocity({0, 0});
}

void PathAgent::OnPhysicsStep() {
  Navigation& nav = GetWorld().GetService<Navigation>();
  const auto inicio = std::chrono::steady_clock::now();
  const Vec2 pos = BodyPosition();
  const std::optional<Vec2> seek = Seek(pos, nav);
  nav.AddSeconds(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  // With no way to go it stands still: no steering apart either, which would drift a crowd.
  desired_ = seek && maxSpeed > 0 ? Limitar(*seek + Separate(pos, *seek, nav), maxSpeed) : Vec2{};
  if (Rigidbody2D* rb = body_.Get()) {
    rb->SetVelocity(desired_);
  } else {
    const float paso = static_cast<float>(World::kPhysicsStep);
    Object().SetPosition(pos + desired_ * paso);
  }
}

std::optional<Vec2> PathAgent::Seek(Vec2 pos, Navigation& nav) {
  const GameObject* t = target.Get();
  if (!t || !t->ActiveInScene() || !grid || maxSpeed <= 0) {
    Stop();
    return std::nullopt;
  }
  const Vec2 tp = t->Position().XY();
  const std::optional<GridCell> goal = CeldaCaminable(*grid, tp, kAjustes.anillos);
  std::optional<GridCell> me = CeldaCaminable(*grid, pos, kAjustes.anillos);
  // Just over the edge of the cell it was in, it still counts as there: a body jostled to and
  // fro across an edge would otherwise switch between the two cells' ways on at every step.
  if (me && ownCell_ && !(*me == *ownCell_) && std::abs(me->x - ownCell_->x) <= 1 &&
      std::abs(me->y - ownCell_->y) <= 1) {
    const Vec2 c = grid->Center(*ownCell_);
    const float lejos = (0.5f + kAjustes.borde) * grid->CellSize();
    if (std::fabs(pos.x - c.x) < lejos && std::fabs(pos.y - c.y) < lejos)
      me = ownCell_;
  }
  if (!goal || !me) {
    Stop();  // the target is off the map, or the agent is
    return std::nullopt;
  }
  if ((tp - pos).LengthSquared() <= stoppingDistance * stoppingDistance) {
    waypoint_.reset();
    return Vec2{};
  }

  // No headway for a while (pushed against a wall or a crowd): the path counts as blocked.
  sinceCheck_ += static_cast<float>(World::kPhysicsStep);
  bool atascado = false;
  if (sinceCheck_ >= kAjustes.chequeo) {
    atascado = (pos - checkPos_).Length() < kAjustes.avance * maxSpeed * sinceCheck_;
    stuckCount_ = atascado ? stuckCount_ + 1 : 0;
    sinceCheck_ = 0;
    checkPos_ = pos;
  }
  Crowd(pos, tp, atascado, nav);
  // Jostled in a crowd it may never get close to a waypoint that others stand on; it looks
  // ahead again now and then, and heads on as soon as a farther cell is in straight reach.
  sinceLook_ += static_cast<float>(World::kPhysicsStep);
  const bool mirar = sinceLook_ >= kAjustes.repaso;
  if (mirar)
    sinceLook_ = 0;
  const bool llegado = waypoint_ && !direct_ &&
                       ((*waypoint_ - pos).Length() < kAjustes.llegada * grid->CellSize() || mirar);
  const bool otroPlan = !goalCell_ || !(*goalCell_ == *goal) || !ownCell_ || !(*ownCell_ == *me) ||
                        planGrid_ != grid.get() || planVersion_ != grid->Version();
  if (otroPlan || llegado || atascado || !waypoint_) {
    // Stuck, it backs off to the middle of its cell rather than cutting a corner again; stuck
    // once more (the middle is taken by another agent), it heads straight for the next cell.
    if (!Replan(pos, tp, *me, *goal, nav, atascado ? 0 : kAjustes.adelante))
      return std::nullopt;
    if (atascado && stuckCount_ % 2 == 0) {
      if (const PathPlan* plan = nav.Plan(grid, *me, *goal)) {
        const std::optional<GridCell> n = plan->Next(*me);
        if (n && !(*n == *me))
          waypoint_ = grid->Center(*n);
      }
    }
  } else if (direct_) {
    // Same cells as before: follow the target itself while it stays in straight reach.
    if (grid->Clear(pos, tp, radius))
      waypoint_ = tp;
    else if (!Replan(pos, tp, *me, *goal, nav, kAjustes.adelante))
      return std::nullopt;
  }
  const Vec2 d = *waypoint_ - pos;
  const float l = d.Length();
  if (l <= 0)
    return Vec2{};
  // On the last stretch it slows so as to land on the target rather than overshoot it.
  const float paso = static_cast<float>(World::kPhysicsStep);
  const float rapidez = direct_ ? std::min(maxSpeed, l / paso) : maxSpeed;
  return d * (rapidez / l);
}

bool PathAgent::Replan(Vec2 pos, Vec2 goalPos, GridCell me, GridCell goal, Navigation& nav,
                       int lookahead) {
  goalCell_ = goal;
  ownCell_ = me;
  planGrid_ = grid.get();
  planVersion_ = grid->Version();
  direct_ = false;
  waypoint_.reset();
  const PathPlan* plan = nav.Plan(grid, me, goal);
  if (!plan)
    return false;  // unreachable: stand still until something changes
  // The farthest cell along the path in straight reach; the target itself past the goal cell.
  GridCell c = me;
  std::optional<GridCell> siguiente = plan->Next(c);
  for (int i = 0; i < lookahead && siguiente; ++i) {
    if (!grid->Clear(pos, grid->Center(*siguiente), radius))
      break;
    waypoint_ = grid->Center(*siguiente);
    if (*siguiente == goal) {
      if (grid->Clear(pos, goalPos, radius)) {
        waypoint_ = goalPos;
        direct_ = true;
      }
      break;
    }
    c = *siguiente;
    siguiente = plan->Next(c);
  }
  const std::optional<GridCell> n = plan->Next(me);
  if (!waypoint_ && lookahead > 0 && n && !(*n == me)) {
    // The body does not clear the way to the next cell (pushed off the path by the crowd, or
    // brushing a wall): it heads for a point a little ahead on the line between the two cells'
    // middles, which brings it back onto that line as it goes on. Stuck there, it takes the
    // slower way below.
    const Vec2 a = grid->Center(me), b = grid->Center(*n);
    const Vec2 ab = b - a;
    const float largo = ab.Length();
    const Vec2 r = pos - a;
    const float a_lo_largo = Dot(r, ab) / largo;
    const float hecho = std::clamp(a_lo_largo, 0.0f, largo);
    // The farther off the line, the more straight back to it, so as to clear the corners of
    // the cells beside the way.
    const float fuera = std::sqrt(std::max(0.0f, r.LengthSquared() - a_lo_largo * a_lo_largo));
    const float delante = std::max(0.0f, kAjustes.adelanto * largo - fuera);
    const Vec2 punto = a + ab * (std::min(largo, hecho + delante) / largo);
    if (grid->Clear(pos, punto))
      waypoint_ = punto;
  }
  if (!waypoint_) {
    // Not even the next cell is in straight reach (the way there cuts a corner): back to the
    // middle of its own cell first, from where the way on is clear.
    const Vec2 centro = grid->Center(me);
    if ((centro - pos).Length() > kAjustes.llegada * grid->CellSize() || !n || *n == me)
      waypoint_ = me == goal && !n ? goalPos : centro;
    else
      waypoint_ = grid->Center(*n);
  }
  return true;
}

}  // namespace engine
