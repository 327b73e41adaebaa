#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Service.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"

class b2World;
class b2ContactFilter;

namespace engine {

class World;

struct PhysicsBody;

/// What a cast met first.
struct CastHit {
  Collider* collider = nullptr;
  GameObject* object = nullptr;
  Vec2 point;   ///< World point of the hit (a box cast's centre for an overlap at the start).
  Vec2 normal;  ///< Surface normal at the hit, pointing back toward the cast.
  float distance = 0;  ///< Metres travelled along the direction before the hit.
};

/// The 2D physics of a world (World::GetService<Physics>()): a Box2D world of one body per
/// object with colliders, stepped at the engine's fixed step. After every step it moves the
/// objects of moving bodies and delivers trigger contacts that began or ended, to the components
/// of both objects, enabled or not. Trigger contacts are tracked by the engine itself for every
/// pair of body kinds and for resting bodies; contacts that end because a collider was switched
/// off, deactivated or removed are delivered in the same frame, even at time scale 0.
class Physics : public Service {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  /// Casts never reach further than this many metres.
  static constexpr float kMaxCastDistance = 1000.0f;

  explicit Physics(World& world);
  ~Physics() override;

  /// Metres per second squared; (0, -9.81) to begin with.
  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);

  /// The first solid collider on the layers of `mask` that a ray from `origin` along `direction`
  /// meets within `maxDistance` metres (longer rays are cut at kMaxCastDistance). Triggers and
  /// colliders containing `origin` are ignored. None for a zero direction or distance, and for a
  /// ray too short to have two ends where it starts (far from the origin).
  std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask);
  /// The first solid collider on the layers of `mask` that a box of `size` centred on `center`,
  /// turned by `angleDegrees`, meets when swept `distance` metres along `direction`. A collider
  /// the box already overlaps is hit at distance 0; triggers and colliders containing `center`
  /// are ignored. Box2D keeps a polygon skin of about 1 cm, so a box stops about that far short
  /// of what it hits and meets what lies up to about 1 cm beyond `distance`.
  std::optional<CastHit> BoxCast(Vec2 center, Vec2 size, float angleDegrees, Vec2 direction,
                                 float distance, LayerMask mask);

  /// Stops (or, with `ignore` false, restarts) the solid contact between two colliders, whatever
  /// their layers; their trigger contacts are not affected. The pairing ends when either leaves
  /// the world. Colliders not in the world, or one collider twice, are ignored.
  void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  /// Whether IgnoreCollision holds for the pair now.
  static bool IgnoresCollision(const Collider& a, const Collider& b);

  /// Moves every body whose object was moved, turned or rescaled since the last look; steps and
  /// casts do this themselves.
  void SyncTransforms();
  /// Bodies in the world (one per object with a rigid body or a collider in use).
  size_t BodyCount() const { return bodies_.size(); }

  void Step(double dt) override;
  void Flush() override;
  void ObjectRemoving(GameObject& object) override;

 private:
  friend class Collider;
  friend class Rigidbody2D;

  struct ContactEvent {
    bool begin;
    Handle<Collider> a, b;
  };
  // A collider's bounds kept in one packed array, so the sweep runs over contiguous memory.
  struct SweepEntry {
    float minX, minY, maxX, maxY;
    Collider* collider;
    bool dirty, trigger;
  };

  PhysicsBody& BodyFor(GameObject& object);
  void DestroyBody(PhysicsBody& body);
  void SyncBody(PhysicsBody& body);
  void ReadBack();
  void StartMoves(float dt);
  void EndMoves();

  void ColliderOn(Collider& c);
  void ColliderOff(Collider& c, bool notify);
  void RebuildFixtures(Collider& c);
  void CreateFixtures(Collider& c);
  void DestroyFixtures(Collider& c);
  void RefilterAll();
  void ApplyMass(PhysicsBody& body);

  void RigidbodyOn(Rigidbody2D& rb);
  void RigidbodyChanged(Rigidbody2D& rb);
  void RigidbodyActive(Rigidbody2D& rb, bool active);
  void RigidbodyGone(Rigidbody2D& rb);

  void MarkDirty(Collider& c);
  void MarkDirty(PhysicsBody& body);
  void TrackContacts();
  void RefreshBox(Collider& c, SweepEntry& e);
  void RefreshSweep();
  bool MayTouch(Collider& a, Collider& b) const;
  void Confirm(Collider& a, Collider& b);
  void EndContacts(Collider& c, bool notify);
  void Dispatch();

  std::unique_ptr<b2World> b2world_;
  std::unique_ptr<b2ContactFilter> filter_;
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
  std::unordered_map<const GameObject*, PhysicsBody*> byObject_;
  std::vector<Collider*> dirty_;
  std::vector<SweepEntry> sweep_;  // colliders in the world, by the left edge of their bounds
  std::vector<PhysicsBody*> moving_;
  std::vector<ContactEvent> events_;
  bool dispatching_ = false;
  uint64_t layersVersion_ = 0;
  uint64_t pass_ = 0;
};

}  // namespace engine
