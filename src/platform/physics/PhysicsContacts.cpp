// Trigger contacts. Box2D makes no contact between two bodies unless one is dynamic and stops
// looking at pairs at rest, so the engine tracks trigger overlaps itself.
//
// Plan: a collider whose body moved, was teleported, resized or switched on since the last pass
// is dirty. After each step the dirty colliders' world bounds are refreshed and every collider
// in the world is kept sorted by its left edge (insertion sort: the order barely changes from
// step to step). One sweep along x then meets every pair whose bounds overlap; a pair with a
// trigger and a dirty side is tested on its exact shapes. A pair found overlapping that was not
// touching begins; a dirty collider's contact that the sweep did not confirm ends. A pair where
// neither side is dirty cannot have changed. Events are queued and delivered outside the Box2D
// step, in order.
#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"

namespace engine {
namespace {

void Deliver(GameObject& object, Collider& other, bool begin) {
  // By index: a handler may add components.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& c = *object.Components()[i];
    if (begin) {
      ComponentHooks::TriggerBegin(c, other);
    } else {
      ComponentHooks::TriggerEnd(c, other);
    }
  }
}

template <class List>
auto FindTouch(List& list, const Collider* c) {
  return std::find_if(list.begin(), list.end(), [c](const auto& t) { return t.other == c; });
}

template <class List>
void Unlink(List& list, const Collider* c) {
  auto it = FindTouch(list, c);
  if (it == list.end())
    return;
  *it = list.back();
  list.pop_back();
}

}  // namespace

bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b,
                   const b2Transform& xb) {
  b2DistanceInput input;
  input.proxyA.Set(&a, 0);
  input.proxyB.Set(&b, 0);
  input.transformA = xa;
  input.transformB = xb;
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // Circles keep their radius outside the distance test; polygons their skin, which is ignored.
  auto reach = [](const b2Shape& s) {
    return s.GetType() == b2Shape::e_circle ? s.m_radius : 0.0f;
  };
  return output.distance < reach(a) + reach(b) + 10.0f * b2_epsilon;
}

void Physics::MarkDirty(Collider& c) {
  if (c.dirty_ || !c.body_)
    return;
  c.dirty_ = true;
  dirty_.push_back(&c);
}

void Physics::MarkDirty(PhysicsBody& b) {
  for (Collider* c : b.colliders)
    MarkDirty(*c);
}

// Exact bounds of the shapes (Box2D's own bounds include the polygon skin).
void Physics::RefreshBox(Collider& c, SweepEntry& e) {
  const b2Transform& xf = c.body_->body->GetTransform();
  b2Vec2 lo(b2_maxFloat, b2_maxFloat), hi(-b2_maxFloat, -b2_maxFloat);
  for (b2Fixture* f : c.fixtures_) {
    const b2Shape* shape = f->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
      const b2CircleShape* circle = static_cast<const b2CircleShape*>(shape);
      const b2Vec2 p = b2Mul(xf, circle->m_p);
      const b2Vec2 r(circle->m_radius, circle->m_radius);
      lo = b2Min(lo, p - r);
      hi = b2Max(hi, p + r);
      continue;
    }
    const b2PolygonShape* polygon = static_cast<const b2PolygonShape*>(shape);
    for (int32 i = 0; i < polygon->m_count; ++i) {
      const b2Vec2 p = b2Mul(xf, polygon->m_vertices[i]);
      lo = b2Min(lo, p);
      hi = b2Max(hi, p);
    }
  }
  e.minX = lo.x;
  e.minY = lo.y;
  e.maxX = hi.x;
  e.maxY = hi.y;
  c.aligned_ = c.fixtures_.size() == 1 && c.fixtures_[0]->GetType() == b2Shape::e_polygon &&
               static_cast<const b2PolygonShape*>(c.fixtures_[0]->GetShape())->m_count == 4 &&
               xf.q.s == 0.0f && xf.q.c > 0.0f;
}

// Refreshes the dirty colliders' bounds in the packed array and restores its order.
void Physics::RefreshSweep() {
  for (SweepEntry& e : sweep_) {
    Collider& c = *e.collider;
    e.dirty = c.dirty_;
    e.trigger = c.trigger_;
    if (e.dirty)
      RefreshBox(c, e);
  }
  for (size_t i = 1; i < sweep_.size(); ++i) {
    const SweepEntry e = sweep_[i];
    size_t j = i;
    for (; j > 0 && sweep_[j - 1].minX > e.minX; --j)
      sweep_[j] = sweep_[j - 1];
    sweep_[j] = e;
  }
}

bool Physics::MayTouch(Collider& a, Collider& b) const {
  if (!PhysicsLayers::Collides(LayerOf(a), LayerOf(b)) || SameBody(a, b))
    return false;
  // Two unrotated boxes whose bounds overlap overlap.
  if (a.aligned_ && b.aligned_)
    return true;
  for (b2Fixture* fa : a.fixtures_) {
    for (b2Fixture* fb : b.fixtures_) {
      if (ShapesOverlap(*fa->GetShape(), fa->GetBody()->GetTransform(), *fb->GetShape(),
                        fb->GetBody()->GetTransform())) {
        return true;
      }
    }
  }
  return false;
}

void Physics::Confirm(Collider& a, Collider& b) {
  auto it = FindTouch(a.touching_, &b);
  if (it != a.touching_.end()) {
    it->pass = pass_;
    FindTouch(b.touching_, &a)->pass = pass_;
    return;
  }
  a.touching_.push_back({&b, pass_});
  b.touching_.push_back({&a, pass_});
  events_.push_back({true, &a, &b});
}

void Physics::TrackContacts() {
  if (dirty_.empty())
    return;
  ++pass_;
  RefreshSweep();
  const size_t n = sweep_.size();
  for (size_t i = 0; i < n; ++i) {
    const SweepEntry& a = sweep_[i];
    for (size_t j = i + 1; j < n && sweep_[j].minX <= a.maxX; ++j) {
      const SweepEntry& b = sweep_[j];
      if ((!a.dirty && !b.dirty) || (!a.trigger && !b.trigger))
        continue;
      if (b.minY > a.maxY || a.minY > b.maxY)
        continue;
      if (MayTouch(*a.collider, *b.collider))
        Confirm(*a.collider, *b.collider);
    }
  }
  // A dirty collider's contacts that the sweep did not see again have ended.
  for (Collider* d : dirty_) {
    for (size_t k = 0; k < d->touching_.size();) {
      if (d->touching_[k].pass == pass_) {
        ++k;
        continue;
      }
      Collider* other = d->touching_[k].other;
      d->touching_[k] = d->touching_.back();
      d->touching_.pop_back();
      Unlink(other->touching_, d);
      events_.push_back({false, d, other});
    }
  }
  for (Collider* d : dirty_)
    d->dirty_ = false;
  dirty_.clear();
}

void Physics::EndContacts(Collider& c, bool notify) {
  for (const Collider::Touch& t : c.touching_) {
    Unlink(t.other->touching_, &c);
    if (notify)
      events_.push_back({false, &c, t.other});
  }
  c.touching_.clear();
}

void Physics::Dispatch() {
  if (dispatching_ || events_.empty())
    return;
  dispatching_ = true;
  // By index: handlers switch colliders off and so queue more ends, delivered in this pass.
  for (size_t i = 0; i < events_.size(); ++i) {
    const ContactEvent e = events_[i];
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b)
      continue;
    Deliver(a->Object(), *b, e.begin);
    Deliver(b->Object(), *a, e.begin);
  }
  events_.clear();
  dispatching_ = false;
}

}  // namespace engine
