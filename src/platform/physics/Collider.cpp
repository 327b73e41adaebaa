/*
 * Turns collider components into box and circle pieces and tells the physics service when a
 * collider enters, leaves or changes shape. The create, active and enabled hooks all end in
 * Refresh, which compares the wanted state with body_ and calls the service only when they differ.
 * Setters store their value before calling ShapeChanged, so the rebuilt fixtures use it. Bounds
 * and ContainsPoint work from the pieces and the object's placement, without asking Box2D.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace engine {
Collider::~Collider() {
  // ~Physics clears both pointers of the colliders on its bodies, so one that outlives the service
  // makes no call here.
  if (physics_ && body_)
    physics_->ColliderOff(*this, false);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger_ == trigger)
    return;
  trigger_ = trigger;
  ShapeChanged();
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider::SetMaterial(float friction, float bounciness) {
  friction_ = std::max(friction, 0.0f);
  bounciness_ = std::max(bounciness, 0.0f);
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (physics_ && body_)
    physics_->RebuildFixtures(*this);
}

void Collider::OnCreate() {
  physics_ = &GetWorld().GetService<Physics>();
  Refresh();
}

void Collider::OnActiveChanged(bool) {
  Refresh();
}
void Collider::OnEnabledChanged() {
  Refresh();
}

void Collider::Refresh() {
  // A hook that runs before OnCreate finds no service yet; OnCreate calls Refresh itself and
  // catches up.
  if (!physics_)
    return;
  // A removed object counts as unwanted even while still active, so a late hook cannot put its
  // collider back.
  const bool want = WasCreated() && IsActiveAndEnabled() && !Object().Removed();
  if (want && !body_) {
    physics_->ColliderOn(*this);
  } else if (!want && body_) {
    physics_->ColliderOff(*this, true);
  }
}

std::vector<ColliderPart> Collider::PartsAt(Vec2 scale) const {
  std::vector<ColliderPart> parts;
  // The offset keeps the sign of the scale: 0.5 at an x scale of -2 lands at -1.
  AddParts(scale, {offset_.x * scale.x, offset_.y * scale.y}, parts);
  return parts;
}

std::vector<ColliderPart> Collider::Parts() const {
  return PartsAt(Object().Scale().XY());
}

Bounds2D Collider::Bounds() const {
  const Vec2 p = Object().Position().XY();
  const float r = Object().Rotation();
  // Starts inside out, so the first point sets both ends; without any piece it stays so, which the
  // test after the loop detects.
  float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
  auto take = [&](Vec2 local, float pad) {
    const Vec2 w = p + Rotate(local, r);
    lo[0] = std::min(lo[0], w.x - pad);
    lo[1] = std::min(lo[1], w.y - pad);
    hi[0] = std::max(hi[0], w.x + pad);
    hi[1] = std::max(hi[1], w.y + pad);
  };
  for (const ColliderPart& part : Parts()) {
    if (part.kind == ColliderPart::Kind::Circle) {
      take(part.center, part.radius);
      continue;
    }
    // Corners are taken uncut, so the bounds enclose a turned box with cut corners but can be
    // larger than it.
    for (float sx : {-1.0f, 1.0f}) {
      for (float sy : {-1.0f, 1.0f})
        take(part.center + Vec2{sx * part.halfSize.x, sy * part.halfSize.y}, 0);
    }
  }
  if (lo[0] > hi[0])
    return {p, {0, 0}};
  return {{(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2}, {hi[0] - lo[0], hi[1] - lo[1]}};
}

bool Collider::ContainsPoint(Vec2 world) const {
  // Undoes the object's position and then its rotation; scale is already in the pieces.
  const Vec2 local = Rotate(world - Object().Position().XY(), -Object().Rotation());
  for (const ColliderPart& part : Parts()) {
    // Absolute offsets fold the box onto one quarter. With half sizes 1 and 1 and a cut of 0.5 the
    // sum may reach 1.5: (1, 0.5) is on the edge, (1, 1) is outside.
    const Vec2 d = local - part.center;
    if (part.kind == ColliderPart::Kind::Circle) {
      if (d.LengthSquared() <= part.radius * part.radius)
        return true;
    } else if (std::fabs(d.x) <= part.halfSize.x && std::fabs(d.y) <= part.halfSize.y &&
               std::fabs(d.x) + std::fabs(d.y) <= part.halfSize.x + part.halfSize.y - part.cut) {
      return true;
    }
  }
  return false;
}

std::vector<Collider*> Collider::Touching() const {
  std::vector<Collider*> out;
  out.reserve(touching_.size());
  for (const Touch& t : touching_)
    out.push_back(t.other);
  return out;
}

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = {std::fabs(size.x), std::fabs(size.y)};
  ShapeChanged();
}

void BoxCollider2D::SetCornerCut(float cut) {
  // The upper limit depends on size and scale, which may change later, so AddParts applies it.
  cornerCut_ = std::max(cut, 0.0f);
  ShapeChanged();
}

void BoxCollider2D::AddParts(Vec2 scale, Vec2 center, std::vector<ColliderPart>& out) const {
  ColliderPart box;
  box.center = center;
  box.halfSize = {std::fabs(scale.x) * size_.x / 2, std::fabs(scale.y) * size_.y / 2};
  // The smaller scale factor keeps the cut at 45 degrees under uneven scaling. A 1 × 1 box with
  // cut 0.8 at scale (2, 1) has half sizes 1 and 0.5, so its cut is limited to 0.5.
  box.cut = std::min({cornerCut_ * std::min(std::fabs(scale.x), std::fabs(scale.y)), box.halfSize.x,
                      box.halfSize.y});
  out.push_back(box);
}

void CapsuleCollider2D::SetSize(Vec2 size) {
  size_ = {std::fabs(size.x), std::fabs(size.y)};
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(Direction d) {
  direction_ = d;
  ShapeChanged();
}

void CapsuleCollider2D::AddParts(Vec2 scale, Vec2 center, std::vector<ColliderPart>& out) const {
  const Vec2 size{std::fabs(scale.x) * size_.x, std::fabs(scale.y) * size_.y};
  // Taken after scaling, so the ends stay round under uneven scale. A vertical 0.5 × 1 capsule at
  // scale 1 gets radius 0.25 and half 0.25: circles at y ±0.25 and a box between their centres.
  const float radius = std::min(size.x, size.y) / 2;
  const bool vertical = direction_ == Direction::Vertical;
  // Half the length of the straight middle between the two rounded ends.
  const float half = std::max((vertical ? size.y : size.x) / 2 - radius, 0.0f);
  const Vec2 axis = vertical ? Vec2{0, half} : Vec2{half, 0};
  ColliderPart cap;
  cap.kind = ColliderPart::Kind::Circle;
  cap.radius = radius;
  cap.center = center + axis;
  out.push_back(cap);
  // When the chosen axis is not the longer one, both circles would coincide and the middle would
  // be flat, so one circle is the whole shape.
  if (half <= 0)
    return;
  cap.center = center - axis;
  out.push_back(cap);
  ColliderPart middle;
  middle.center = center;
  middle.halfSize = vertical ? Vec2{radius, half} : Vec2{half, radius};
  out.push_back(middle);
}

}  // namespace engine
