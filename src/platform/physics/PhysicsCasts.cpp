// Ray and box casts on Box2D's own queries. Both skip triggers, layers outside the mask and any
// collider that contains the cast's origin (a weapon's ray starts inside its player).
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"

namespace engine {
namespace {

// Shorter directions have no usable heading.
constexpr float kMinDirection = 1e-6f;
// A cast box needs some area for Box2D.
constexpr float kMinHalfExtent = 0.0005f;

bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                        LayerMask mask) {
  const float length = direction.Length();
  if (!Finite(origin) || !(length > kMinDirection) || !(maxDistance > 0))
    return std::nullopt;
  SyncTransforms();
  const float reach = std::min(maxDistance, kMaxCastDistance);
  const b2Vec2 from = ToB2(origin);
  const b2Vec2 to = from + (reach / length) * ToB2(direction);
  // Far from the origin a short ray's two ends can round to one float, and Box2D cannot cast a
  // ray of no length: there is nothing to meet along it.
  const b2Vec2 span = to - from;
  if (!(span.LengthSquared() > 0.0f) || !std::isfinite(span.LengthSquared()))
    return std::nullopt;
  std::optional<CastHit> best;
  RayFn ray([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) -> float {
    Collider* c = ColliderOf(f);
    if (f->IsSensor() || !mask.Contains(LayerOf(*c)) || c->ContainsPoint(origin))
      return -1.0f;
    if (!best || fraction * reach < best->distance) {
      best = CastHit{c, &c->Object(), FromB2(point), FromB2(normal), fraction * reach};
    }
    return fraction;
  });
  b2world_->RayCast(&ray, from, to);
  return best;
}

std::optional<CastHit> Physics::BoxCast(Vec2 center, Vec2 size, float angleDegrees, Vec2 direction,
                                        float distance, LayerMask mask) {
  if (!Finite(center) || !Finite(size) || !Finite(direction) || !std::isfinite(angleDegrees)) {
    LogWarn("BoxCast: the centre, size, angle and direction must be finite numbers");
    return std::nullopt;
  }
  SyncTransforms();
  const float length = direction.Length();
  // Without a usable direction or a positive distance the box is tested only where it stands;
  // heading is then zero, and so is the normal of a hit.
  const bool sweeps = length > kMinDirection && distance > 0;
  const float reach = sweeps ? std::min(distance, kMaxCastDistance) : 0.0f;
  const b2Vec2 heading = sweeps ? (1.0f / length) * ToB2(direction) : b2Vec2(0, 0);
  const b2Vec2 travel = reach * heading;

  b2PolygonShape box;
  // SetAsBox takes half sizes, so a size of 0 becomes a side of 1 mm.
  box.SetAsBox(std::max(kMinHalfExtent, std::fabs(size.x) / 2),
               std::max(kMinHalfExtent, std::fabs(size.y) / 2));
  const b2Transform start(ToB2(center), b2Rot(angleDegrees * kDegToRad));
  b2Transform end = start;
  end.p += travel;
  // The box moves straight without turning, so its bounds at both ends together cover the path.
  // The query may still offer fixtures the box misses; the exact tests drop those.
  b2AABB sweep, last;
  box.ComputeAABB(&sweep, start, 0);
  box.ComputeAABB(&last, end, 0);
  sweep.Combine(last);

  std::optional<CastHit> best;
  auto consider = [&](Collider* c, float fraction, Vec2 point, Vec2 normal) {
    if (!best || fraction * reach < best->distance)
      best = CastHit{c, &c->Object(), point, normal, fraction * reach};
  };
  QueryFn query([&](b2Fixture* f) {
    Collider* c = ColliderOf(f);
    if (f->IsSensor() || !mask.Contains(LayerOf(*c)) || c->ContainsPoint(center))
      return true;
    const b2Transform& xf = f->GetBody()->GetTransform();
    // b2ShapeCast reports no hit for shapes that already overlap, so those are judged first.
    if (ShapesOverlap(*f->GetShape(), xf, box, start)) {
      // An overlap has no single point of impact, so the box's centre and the reversed heading
      // stand in.
      consider(c, 0.0f, center, FromB2(-heading));
      return true;
    }
    if (!sweeps)
      return true;
    b2ShapeCastInput input;
    // The fixture is shape A and stays still while the box, shape B, travels. lambda is the
    // fraction of travel covered: 0.5 of a 4 m sweep is a hit at 2 m.
    input.proxyA.Set(f->GetShape(), 0);
    input.proxyB.Set(&box, 0);
    input.transformA = xf;
    input.transformB = start;
    input.translationB = travel;
    b2ShapeCastOutput output;
    if (b2ShapeCast(&output, &input))
      consider(c, output.lambda, FromB2(output.point), FromB2(output.normal));
    return true;
  });
  b2world_->QueryAABB(&query, sweep);
  return best;
}

}  // namespace engine
