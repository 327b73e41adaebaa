#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsInternal.h"

namespace engine {
namespace {
const b2Vec2 kDefaultGravity{0.0f, -9.81f};

b2BodyType B2Type(BodyType type) {
  switch (type) {
    case BodyType::Dynamic:
      return b2_dynamicBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      break;
  }
  return b2_staticBody;
}
}  // namespace

Physics::Physics(World&)
    : b2world_(std::make_unique<b2World>(kDefaultGravity)), filter_(MakeContactFilter()) {
  // Box2D stores just the pointer, so filter_ must stay alive for as long as the world steps.
  b2world_->SetContactFilter(filter_.get());
  layersVersion_ = PhysicsLayers::Version();
}

// Colliders and rigid bodies still alive when the world goes keep no pointers into it.
Physics::~Physics() {
  for (const auto& b : bodies_) {
    for (Collider* c : b->colliders) {
      c->body_ = nullptr;
      c->fixtures_.clear();
      c->touching_.clear();
      c->physics_ = nullptr;
    }
    if (b->rb) {
      b->rb->body_ = nullptr;
      b->rb->physics_ = nullptr;
    }
  }
}

Vec2 Physics::Gravity() const {
  return FromB2(b2world_->GetGravity());
}
void Physics::SetGravity(Vec2 gravity) {
  b2world_->SetGravity(ToB2(gravity));
}

void Physics::Step(double dt) {
  if (PhysicsLayers::Version() != layersVersion_)
    RefilterAll();
  // Objects moved by components since the last step carry their bodies along first.
  SyncTransforms();
  const float h = static_cast<float>(dt);
  StartMoves(h);
  b2world_->Step(h, kVelocityIterations, kPositionIterations);
  EndMoves();
  ReadBack();
  // Children of objects the simulation moved follow their parents.
  SyncTransforms();
  // Comes after the second sync, so triggers carried along by a moved parent are tested where they
  // ended up.
  TrackContacts();
}

void Physics::Flush() {
  // Does nothing when called from inside a contact handler; the outer Dispatch loop also delivers
  // what was queued meanwhile.
  Dispatch();
}

PhysicsBody& Physics::BodyFor(GameObject& object) {
  if (auto it = byObject_.find(&object); it != byObject_.end())
    return *it->second;
  auto entry = std::make_unique<PhysicsBody>();
  PhysicsBody& b = *entry;
  b.object = &object;
  b.index = bodies_.size();
  b.version = object.TransformVersion();
  b.scale = object.Scale().XY();
  b.layer = object.layer;
  if (object.layer != UsableLayer(object.layer)) {
    LogWarn("object ", object.name, " has no physics layer ", object.layer, "; using 0");
  }
  b.position = ToB2(object.Position().XY());
  b.angle = object.Rotation() * kDegToRad;
  // Box2D takes a non-finite placement for a broken world and stops the program: such a body
  // starts at the origin instead, and follows its object once that has a place again.
  if (!b.position.IsValid() || !std::isfinite(b.angle)) {
    LogWarn("object ", object.name, " has no finite placement; its body starts at the origin");
    b.position.SetZero();
    b.angle = 0;
  }
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = b.position;
  def.angle = b.angle;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body = b2world_->CreateBody(&def);
  byObject_.emplace(&object, &b);
  bodies_.push_back(std::move(entry));
  return b;
}

void Physics::DestroyBody(PhysicsBody& b) {
  // Colliders leave before the body goes, because Box2D frees a body's fixtures with it and
  // fixtures_ would point at freed memory. The loop runs over a copy, as ColliderOff may change
  // the list.
  for (Collider* c : std::vector<Collider*>(b.colliders))
    ColliderOff(*c, false);
  if (b.rb)
    b.rb->body_ = nullptr;
  moving_.erase(std::remove(moving_.begin(), moving_.end(), &b), moving_.end());
  b2world_->DestroyBody(b.body);
  byObject_.erase(b.object);
  // Swap with the last record so removal stays cheap.
  const size_t i = b.index;
  // Removing record 1 of four moves record 3 into slot 1 and sets its index to 1. The last record
  // needs no swap.
  if (i + 1 != bodies_.size()) {
    std::swap(bodies_[i], bodies_.back());
    bodies_[i]->index = i;
  }
  bodies_.pop_back();
}

void Physics::ObjectRemoving(GameObject& object) {
  auto it = byObject_.find(&object);
  if (it == byObject_.end())
    return;
  PhysicsBody& b = *it->second;
  // Taken off with notice here, because DestroyBody takes colliders off without it.
  for (Collider* c : std::vector<Collider*>(b.colliders))
    ColliderOff(*c, true);
  // The ends reach both sides now, while the removed object still exists.
  Dispatch();
  DestroyBody(b);
}

void Physics::RigidbodyOn(Rigidbody2D& rb) {
  PhysicsBody& b = BodyFor(rb.Object());
  // The first component keeps the body, and the second is not linked to it.
  if (b.rb && b.rb != &rb) {
    LogWarn("object ", rb.Object().name, " has two Rigidbody2D components; the second is ignored");
    return;
  }
  b.rb = &rb;
  rb.body_ = &b;
  // Needs rb.body_ to be set, and must precede the velocity, which Box2D ignores while the body is
  // static.
  RigidbodyChanged(rb);
  if (rb.type_ != BodyType::Static)
    b.body->SetLinearVelocity(ToB2(rb.velocity_));
  b.body->SetEnabled(rb.Object().ActiveInScene());
}

void Physics::RigidbodyChanged(Rigidbody2D& rb) {
  PhysicsBody& b = *rb.body_;
  const b2BodyType type = B2Type(rb.type_);
  if (b.body->GetType() != type) {
    b.body->SetType(type);
    MarkDirty(b);
  }
  b.body->SetGravityScale(rb.gravityScale_);
  b.body->SetFixedRotation(rb.fixedRotation_);
  // Comes last, since SetType and SetFixedRotation make Box2D work out the mass from the fixtures
  // again.
  ApplyMass(b);
}

void Physics::RigidbodyActive(Rigidbody2D& rb, bool active) {
  PhysicsBody& b = *rb.body_;
  if (b.body->IsEnabled() == active)
    return;
  // The object may have moved while the body was off; syncing first keeps it from making contacts
  // at its old place.
  if (active)
    SyncBody(b);
  b.body->SetEnabled(active);
}

// A rigid body outlived only by its object's colliders leaves a static body behind.
void Physics::RigidbodyGone(Rigidbody2D& rb) {
  PhysicsBody& b = *rb.body_;
  b.rb = nullptr;
  rb.body_ = nullptr;
  b.body->SetType(b2_staticBody);
  // The body may have been disabled along with its rigid body; the colliders left on it need it
  // enabled.
  b.body->SetEnabled(true);
  MarkDirty(b);
}

}  // namespace engine
