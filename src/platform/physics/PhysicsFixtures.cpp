// Colliders in the Box2D world: their fixtures, the solid-pair filter and body masses.
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Box2D refuses shapes without area; a collider scaled to nothing keeps this much.
constexpr float kMinExtent = 0.0005f;
// Body masses are set directly; the density only spreads a body's mass over its fixtures.
constexpr float kDensity = 1.0f;
// Box2D's own filter bits are left to let everything through: the layer matrix is applied in
// the filter below, where all 32 layers fit.
constexpr uint16 kAllCategories = 0xFFFF;

class LayerContactFilter : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    const Collider& a = *ColliderOf(fa);
    const Collider& b = *ColliderOf(fb);
    if (a.IsTrigger() || b.IsTrigger() || Physics::IgnoresCollision(a, b))
      return false;
    return PhysicsLayers::Collides(LayerOf(a), LayerOf(b)) && !SameBody(a, b);
  }
};

bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

std::unique_ptr<b2ContactFilter> MakeContactFilter() {
  return std::make_unique<LayerContactFilter>();
}

int LayerOf(const Collider& c) {
  return UsableLayer(c.body_ ? c.body_->layer : c.Object().layer);
}

bool SameBody(const Collider& a, const Collider& b) {
  const GameObject* oa = &a.Object();
  const GameObject* ob = &b.Object();
  if (oa == ob)
    return true;
  // A collider without a rigid body of its own is part of the nearest ancestor that has one, and
  // of nothing above it: a grenade's zone belongs to the grenade, not to the enemy it sticks to.
  auto owner = [](const GameObject* o) -> const GameObject* {
    for (; o; o = o->Parent()) {
      if (o->Get<Rigidbody2D>())
        return o;
    }
    return nullptr;
  };
  const GameObject* wa = owner(oa);
  const GameObject* wb = owner(ob);
  return (wa && wa == wb) || wa == ob || wb == oa;
}

void Physics::ColliderOn(Collider& c) {
  if (c.body_ || c.Object().Removed())
    return;
  PhysicsBody& b = BodyFor(c.Object());
  SyncBody(b);
  c.body_ = &b;
  b.colliders.push_back(&c);
  sweep_.push_back({0, 0, 0, 0, &c, true, c.trigger_});
  CreateFixtures(c);
  ApplyMass(b);
  MarkDirty(c);
}

void Physics::ColliderOff(Collider& c, bool notify) {
  if (!c.body_)
    return;
  for (Collider* o : std::vector<Collider*>(c.ignored_))
    IgnoreCollision(c, *o, false);
  EndContacts(c, notify);
  if (c.dirty_) {
    dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), &c), dirty_.end());
    c.dirty_ = false;
  }
  DestroyFixtures(c);
  sweep_.erase(std::remove_if(sweep_.begin(), sweep_.end(),
                              [&c](const SweepEntry& e) { return e.collider == &c; }),
               sweep_.end());
  PhysicsBody& b = *c.body_;
  b.colliders.erase(std::remove(b.colliders.begin(), b.colliders.end(), &c), b.colliders.end());
  c.body_ = nullptr;
  ApplyMass(b);
}

void Physics::RebuildFixtures(Collider& c) {
  if (!c.body_)
    return;
  DestroyFixtures(c);
  CreateFixtures(c);
  ApplyMass(*c.body_);
  MarkDirty(c);
}

void Physics::CreateFixtures(Collider& c) {
  PhysicsBody& b = *c.body_;
  b2FixtureDef def;
  def.isSensor = c.trigger_;
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  def.density = kDensity;
  def.filter.categoryBits = kAllCategories;
  def.filter.maskBits = c.trigger_ ? 0 : kAllCategories;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (const ColliderPart& part : c.PartsAt(b.scale)) {
    if (!Finite(part.center)) {
      LogWarn("collider on ", b.object->name, " has no finite offset; that part is left out");
      continue;
    }
    if (part.kind == ColliderPart::Kind::Circle) {
      b2CircleShape circle;
      circle.m_p = ToB2(part.center);
      circle.m_radius = std::max(kMinExtent, part.radius);
      def.shape = &circle;
      c.fixtures_.push_back(b.body->CreateFixture(&def));
    } else {
      b2PolygonShape box;
      const float hx = std::max(kMinExtent, part.halfSize.x);
      const float hy = std::max(kMinExtent, part.halfSize.y);
      // Box2D merges vertices closer than its linear slop, so smaller cuts are left square.
      if (part.cut > b2_linearSlop) {
        const float kx = std::max(hx - part.cut, 0.0f), ky = std::max(hy - part.cut, 0.0f);
        const b2Vec2 c = ToB2(part.center);
        const b2Vec2 octagon[8] = {c + b2Vec2(hx, -ky),  c + b2Vec2(hx, ky),  c + b2Vec2(kx, hy),
                                   c + b2Vec2(-kx, hy),  c + b2Vec2(-hx, ky), c + b2Vec2(-hx, -ky),
                                   c + b2Vec2(-kx, -hy), c + b2Vec2(kx, -hy)};
        box.Set(octagon, 8);
      } else {
        box.SetAsBox(hx, hy, ToB2(part.center), 0.0f);
      }
      def.shape = &box;
      c.fixtures_.push_back(b.body->CreateFixture(&def));
    }
  }
}

void Physics::DestroyFixtures(Collider& c) {
  for (b2Fixture* f : c.fixtures_)
    c.body_->body->DestroyFixture(f);
  c.fixtures_.clear();
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (&a == &b || !a.body_ || !b.body_ || IgnoresCollision(a, b) == ignore)
    return;
  if (ignore) {
    a.ignored_.push_back(&b);
    b.ignored_.push_back(&a);
  } else {
    a.ignored_.erase(std::remove(a.ignored_.begin(), a.ignored_.end(), &b), a.ignored_.end());
    b.ignored_.erase(std::remove(b.ignored_.begin(), b.ignored_.end(), &a), b.ignored_.end());
  }
  // Box2D asks the filter again for the pair's contact at its next step.
  for (b2Fixture* f : a.fixtures_)
    f->Refilter();
}

bool Physics::IgnoresCollision(const Collider& a, const Collider& b) {
  return std::find(a.ignored_.begin(), a.ignored_.end(), &b) != a.ignored_.end();
}

void Physics::RefilterAll() {
  layersVersion_ = PhysicsLayers::Version();
  for (const auto& b : bodies_) {
    for (Collider* c : b->colliders) {
      for (b2Fixture* f : c->fixtures_)
        f->Refilter();
      MarkDirty(*c);
    }
  }
}

// Box2D derives mass from fixture areas; the rigid body's mass is what the game sets, so the
// derived figures are scaled to it (the centre of mass and the spread of inertia stay).
void Physics::ApplyMass(PhysicsBody& b) {
  if (!b.rb || b.body->GetType() != b2_dynamicBody)
    return;
  b.body->ResetMassData();
  b2MassData data;
  b.body->GetMassData(&data);
  if (data.mass > 0) {
    const float scale = b.rb->mass_ / data.mass;
    data.mass = b.rb->mass_;
    data.I *= scale;
  }
  b.body->SetMassData(&data);
}

}  // namespace engine
