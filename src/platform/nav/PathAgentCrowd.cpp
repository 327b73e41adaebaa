// The path agent among others: pushing apart from those too close, passing through those that
// hold it up, and settling in the crowd round its target.
#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace engine {
namespace {

struct Multitud {
  float holgura;    ///< World units added to two agents' radii: how close is too close.
  float alrededor;  ///< World units from its target within which an agent has settled.
};
constexpr Multitud kMultitud{.holgura = 0.1f, .alrededor = 3.0f};

}  // namespace

void PathAgent::Crowd(Vec2 pos, Vec2 target, bool stuck, Navigation& nav) {
  // Settled: near its target, or held up behind one that has settled. It stays in the crowd
  // round the target, which is where it was going: it no longer passes through the others, and
  // those it was passing through push it out again.
  settled_ = (target - pos).LengthSquared() <= kMultitud.alrededor * kMultitud.alrededor ||
             (stuckCount_ > 0 && waypoint_ && BehindSettled(pos, *waypoint_ - pos, nav));
  if (stuck && waypoint_ && !settled_)
    PassThrough(pos, *waypoint_ - pos, nav);
  EndPassing(pos, settled_);
}

template <class F>
void PathAgent::ForNear(Vec2 pos, Navigation& nav, F&& f) const {
  for (const Navigation::Standing& s : nav.Standings()) {
    const Vec2 d = s.position - pos;
    const float cerca = radius + s.radius + kMultitud.holgura;
    if (d.LengthSquared() >= cerca * cerca)
      continue;
    if (PathAgent* otro = s.agent.Get(); otro && otro != this)
      f(*otro, d, cerca);
  }
}

Collider* PathAgent::Solid() const {
  for (const auto& c : Object().Components()) {
    auto* col = dynamic_cast<Collider*>(c.get());
    if (col && !col->IsTrigger() && col->InWorld())
      return col;
  }
  return nullptr;
}

bool PathAgent::BehindSettled(Vec2 pos, Vec2 heading, Navigation& nav) const {
  bool detras = false;
  ForNear(pos, nav, [&](const PathAgent& otro, Vec2 d, float) {
    detras = detras || (otro.settled_ && Dot(d, heading) > 0);
  });
  return detras;
}

void PathAgent::PassThrough(Vec2 pos, Vec2 heading, Navigation& nav) {
  Collider* mio = Solid();
  if (!mio)
    return;
  Physics& physics = GetWorld().GetService<Physics>();
  ForNear(pos, nav, [&](PathAgent& otro, Vec2 d, float) {
    Collider* suyo = otro.Solid();
    if (!suyo || Dot(d, heading) <= 0 || Physics::IgnoresCollision(*mio, *suyo))
      return;  // not in front of it, or passed through already
    physics.IgnoreCollision(*mio, *suyo);
    passing_.push_back(&otro);
  });
}

void PathAgent::EndPassing(Vec2 pos, bool all) {
  if (passing_.empty())
    return;
  Collider* mio = Solid();
  Physics& physics = GetWorld().GetService<Physics>();
  std::erase_if(passing_, [&](const Handle<PathAgent>& h) {
    PathAgent* otro = h.Get();
    if (!otro)
      return true;
    const float cerca = radius + otro->radius + kMultitud.holgura;
    // It also stops passing through one that has settled in the crowd round the target.
    if (!all && !otro->settled_ && otro->Object().ActiveInScene() &&
        (otro->BodyPosition() - pos).LengthSquared() < cerca * cerca)
      return false;
    if (Collider* suyo = otro->Solid(); mio && suyo)
      physics.IgnoreCollision(*mio, *suyo, false);
    return true;
  });
}

Vec2 PathAgent::Separate(Vec2 pos, Vec2 seek, Navigation& nav) const {
  Vec2 empuje;
  const Collider* mio = Solid();
  const float sl = seek.Length();
  const Vec2 via = sl > 0 ? seek * (1.0f / sl) : Vec2{};
  ForNear(pos, nav, [&](const PathAgent& otro, Vec2 d, float cerca) {
    const float l = d.Length();
    // Two agents on one spot part along a direction fixed by their order of creation.
    const Vec2 dir = l > 0 ? d * (-1.0f / l)
                           : (CreationOrder() < otro.CreationOrder() ? Vec2{1, 0} : Vec2{-1, 0});
    Vec2 e = dir * ((1 - l / cerca) * separation * maxSpeed);
    // Two passing through each other head-on push apart only sideways: along the way, each
    // would hold the other up.
    const Collider* suyo = mio ? otro.Solid() : nullptr;
    if (suyo && Physics::IgnoresCollision(*mio, *suyo) && Dot(otro.desired_, via) < 0)
      e = e - via * Dot(e, via);
    empuje = empuje + e;
  });
  // Pushed toward a wall it would only press against it: that part of the push is dropped.
  const float alcance = radius + kMultitud.holgura;
  if ((empuje.x > 0 && !grid->Clear(pos, pos + Vec2{alcance, 0})) ||
      (empuje.x < 0 && !grid->Clear(pos, pos - Vec2{alcance, 0})))
    empuje.x = 0;
  if ((empuje.y > 0 && !grid->Clear(pos, pos + Vec2{0, alcance})) ||
      (empuje.y < 0 && !grid->Clear(pos, pos - Vec2{0, alcance})))
    empuje.y = 0;
  return empuje;
}

}  // namespace engine
