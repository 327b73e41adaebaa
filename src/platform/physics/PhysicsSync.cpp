// Keeping scene objects and their bodies in step: objects moved by components carry their bodies
// along (a teleport), bodies moved by the simulation move their objects.
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"

namespace engine {

void Physics::SyncTransforms() {
  for (size_t i = 0; i < bodies_.size(); ++i)
    SyncBody(*bodies_[i]);
}

void Physics::SyncBody(PhysicsBody& b) {
  GameObject& o = *b.object;
  if (o.layer != b.layer) {
    if (o.layer != UsableLayer(o.layer))
      LogWarn("object ", o.name, " has no physics layer ", o.layer, "; using 0");
    b.layer = o.layer;
    for (Collider* c : std::vector<Collider*>(b.colliders))
      RebuildFixtures(*c);
  }
  const uint64_t version = o.TransformVersion();
  if (version == b.version)
    return;
  b.version = version;
  const Vec2 scale = o.Scale().XY();
  if (!(scale == b.scale)) {
    b.scale = scale;
    for (Collider* c : std::vector<Collider*>(b.colliders))
      RebuildFixtures(*c);
  }
  const Vec2 p = o.Position().XY();
  const float angle = o.Rotation() * kDegToRad;
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) {
    LogWarn("object ", o.name, " has no finite placement; its body stays where it was");
    return;
  }
  const b2Vec2 position = ToB2(p);
  if (position == b.position && angle == b.angle)
    return;
  b.position = position;
  b.angle = angle;
  b.body->SetTransform(position, angle);
  if (b.body->GetType() == b2_dynamicBody)
    b.body->SetAwake(true);
  MarkDirty(b);
}

void Physics::ReadBack() {
  for (size_t i = 0; i < bodies_.size(); ++i) {
    PhysicsBody& b = *bodies_[i];
    if (b.body->GetType() == b2_staticBody || !b.body->IsEnabled())
      continue;
    const b2Vec2 position = b.body->GetPosition();
    const float angle = b.body->GetAngle();
    if (position == b.position && angle == b.angle)
      continue;
    GameObject& o = *b.object;
    o.SetPosition(Vec3{position.x, position.y, o.Position().z});
    if (angle != b.angle)
      o.SetRotation(angle / kDegToRad);
    b.position = position;
    b.angle = angle;
    b.version = o.TransformVersion();
    MarkDirty(b);
  }
}

// A move-to-position is a velocity that reaches the target in one step (gravity's share taken
// out), so the solver stops the body at whatever lies in the way; the body's own velocity is
// put back afterwards.
void Physics::StartMoves(float dt) {
  moving_.clear();
  for (size_t i = 0; i < bodies_.size(); ++i) {
    PhysicsBody& b = *bodies_[i];
    if (!b.rb || !b.rb->moveRequested_)
      continue;
    b.rb->moveRequested_ = false;
    if (b.body->GetType() == b2_staticBody || !b.body->IsEnabled())
      continue;
    b.savedVelocity = b.body->GetLinearVelocity();
    b2Vec2 velocity = (1.0f / dt) * (ToB2(b.rb->moveTarget_) - b.body->GetPosition());
    if (b.body->GetType() == b2_dynamicBody)
      velocity -= (dt * b.body->GetGravityScale()) * b2world_->GetGravity();
    b.body->SetLinearVelocity(velocity);
    b.body->SetAwake(true);
    moving_.push_back(&b);
  }
}

void Physics::EndMoves() {
  for (PhysicsBody* b : moving_)
    b->body->SetLinearVelocity(b->savedVelocity);
  moving_.clear();
}

}  // namespace engine
