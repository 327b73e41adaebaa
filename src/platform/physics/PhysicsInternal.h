#pragma once
// Shared by the physics sources only: the per-object body record and Box2D conversions.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

/// One Box2D body per object that has a rigid body or a collider in the world. Without a
/// Rigidbody2D it is static and follows the object's transform.
struct PhysicsBody {
  GameObject* object = nullptr;
  b2Body* body = nullptr;
  Rigidbody2D* rb = nullptr;
  std::vector<Collider*> colliders;  // those in the world
  size_t index = 0;                  // in Physics::bodies_
  uint64_t version = 0;              // the object's transform version last synced
  Vec2 scale{1, 1};
  int layer = 0;          // the object's layer last synced
  b2Vec2 position{0, 0};  // the body placement last synced with the object
  float angle = 0;
  b2Vec2 savedVelocity{0, 0};  // restored after a move-to-position step
};

inline b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}

inline Collider* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

/// The layer index colliders use for an object's `layer`: out-of-range values count as 0.
inline int UsableLayer(int layer) {
  return layer >= 0 && layer < PhysicsLayers::kMaxLayers ? layer : 0;
}

/// Box2D's filter for solid pairs: the layer collision matrix, and never two parts of one body.
/// Triggers never make Box2D contacts; the engine tracks their contacts itself.
std::unique_ptr<b2ContactFilter> MakeContactFilter();

/// Whether the two shapes overlap or touch, judged on their exact geometry (the polygon skin
/// Box2D keeps around boxes is left out).
bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b,
                   const b2Transform& xb);

/// The usable layer of the collider's object, as last synced.
int LayerOf(const Collider& c);

/// Whether `a` and `b` belong to one body: the same object, or a child without a rigid body of
/// its own under the other (Box2D and the trigger tracking keep such pairs apart).
bool SameBody(const Collider& a, const Collider& b);

}  // namespace engine

namespace engine {

/// A Box2D broad-phase query that hands each fixture to `fn` (return false to stop).
template <class F>
class QueryFn : public b2QueryCallback {
 public:
  explicit QueryFn(F fn) : fn_(std::move(fn)) {}
  bool ReportFixture(b2Fixture* fixture) override { return fn_(fixture); }

 private:
  F fn_;
};

/// A Box2D ray cast that hands each fixture met to `fn`, which returns what Box2D expects: -1 to
/// skip it, the fraction to clip the ray there, 1 to go on.
template <class F>
class RayFn : public b2RayCastCallback {
 public:
  explicit RayFn(F fn) : fn_(std::move(fn)) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    return fn_(fixture, point, normal, fraction);
  }

 private:
  F fn_;
};

}  // namespace engine
