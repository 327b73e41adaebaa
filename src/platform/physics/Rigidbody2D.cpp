/*
 * Holds a body's settings and passes them on to the simulation. Until `body_` is set, setters only
 * fill fields; afterwards they also write to the Box2D body or have Physics apply the change.
 * MovePosition differs: it leaves a request that Physics::StartMoves picks up at the next step.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"

namespace engine {
Rigidbody2D::~Rigidbody2D() {
  if (physics_ && body_)
    physics_->RigidbodyGone(*this);
}

void Rigidbody2D::OnCreate() {
  physics_ = &GetWorld().GetService<Physics>();
  physics_->RigidbodyOn(*this);
}

void Rigidbody2D::OnActiveChanged(bool activeInScene) {
  if (body_ && body_->body)
    physics_->RigidbodyActive(*this, activeInScene);
}

void Rigidbody2D::SetType(BodyType type) {
  if (type_ == type)
    return;
  type_ = type;
  // Drops the stored velocity too, matching SetVelocity, which refuses static bodies.
  if (type == BodyType::Static)
    velocity_ = {};
  if (body_)
    physics_->RigidbodyChanged(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_)
    body_->body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float kilograms) {
  // Written as a negation so that NaN is refused as well. AddImpulse and Physics::ApplyMass rely
  // on a mass above zero.
  if (!(kilograms > 0)) {
    LogWarn("Rigidbody2D on ", Object().name, ": mass must be positive, not ", kilograms);
    return;
  }
  mass_ = kilograms;
  if (body_)
    physics_->RigidbodyChanged(*this);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (body_)
    physics_->RigidbodyChanged(*this);
}

Vec2 Rigidbody2D::Velocity() const {
  return body_ ? FromB2(body_->body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 metresPerSecond) {
  if (type_ == BodyType::Static)
    return;
  velocity_ = metresPerSecond;
  if (body_)
    body_->body->SetLinearVelocity(ToB2(metresPerSecond));
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (type_ != BodyType::Dynamic)
    return;
  if (body_) {
    body_->body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
  } else {
    // Does by hand what Box2D does for a live body: an impulse of 4 on a mass of 2 adds 2 m/s.
    velocity_ = velocity_ + impulse * (1.0f / mass_);
  }
}

void Rigidbody2D::MovePosition(Vec2 world) {
  if (type_ == BodyType::Static)
    return;
  // Only the latest target is kept, so of several calls before a step the last one wins.
  moveRequested_ = true;
  moveTarget_ = world;
}

// Although const, this can move the Box2D body and rebuild its fixtures through SyncBody.
Vec2 Rigidbody2D::Position() const {
  if (!body_)
    return Object().Position().XY();
  // An object moved since the last step (a position reset) has taken its body along.
  physics_->SyncBody(*body_);
  return FromB2(body_->body->GetPosition());
}

bool Rigidbody2D::IsAwake() const {
  return body_ && body_->body->IsAwake();
}

}  // namespace engine
