#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Fixture;

namespace engine {

class Physics;
struct PhysicsBody;

/// One convex piece of a collider in its object's frame: metres, the object's scale applied
/// (sizes absolute, offsets mirrored by a negative scale, z ignored).
struct ColliderPart {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 center;
  Vec2 halfSize;     ///< Boxes.
  float radius = 0;  ///< Circles.
  float cut = 0;     ///< Boxes: how far each corner is cut off at 45 degrees, along each side.
};

/// World-space axis-aligned bounds in metres.
struct Bounds2D {
  Vec2 center;
  Vec2 size;
};

/// A 2D collision shape on a scene object. It joins the object's Rigidbody2D when there is one,
/// and is static otherwise (moving the object moves it). A trigger reports contacts (begin and
/// end, to the components of both objects) and blocks nothing; a solid collider blocks solid
/// colliders of the layers its layer meets. Switching the component off takes it out of the
/// world and ends its contacts in the same frame.
class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return trigger_; }
  /// A trigger reports contacts and blocks nothing; takes effect at once.
  void SetTrigger(bool trigger);
  /// Centre of the shape relative to the object, in the object's unscaled units.
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  float Friction() const { return friction_; }
  float Bounciness() const { return bounciness_; }
  /// Friction coefficient (0 = ice) and restitution (1 = perfectly elastic); negative values
  /// are taken as 0.
  void SetMaterial(float friction, float bounciness);

  /// Whether the collider is in the world now (created, enabled, object active in the scene).
  bool InWorld() const { return body_ != nullptr; }
  /// World-space bounds of the shape at the object's current placement, in or out of the world.
  Bounds2D Bounds() const;
  /// Whether the world point lies inside the shape (edges included).
  bool ContainsPoint(Vec2 world) const;
  /// The colliders this one has a trigger contact with now.
  std::vector<Collider*> Touching() const;
  /// The shape's pieces at the object's current scale.
  std::vector<ColliderPart> Parts() const;

 protected:
  /// Appends the pieces for `scale` (the object's x and y scale) and the scaled offset `center`.
  virtual void AddParts(Vec2 scale, Vec2 center, std::vector<ColliderPart>& out) const = 0;
  /// Rebuilds the shape in the world after a size change.
  void ShapeChanged();

  void OnCreate() override;
  void OnActiveChanged(bool activeInScene) override;
  void OnEnabledChanged() override;

 private:
  friend class Physics;
  friend bool SameBody(const Collider& a, const Collider& b);
  friend int LayerOf(const Collider& c);
  void Refresh();
  std::vector<ColliderPart> PartsAt(Vec2 scale) const;

  bool trigger_ = false;
  Vec2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;

  // Owned by the physics service.
  Physics* physics_ = nullptr;
  PhysicsBody* body_ = nullptr;
  struct Touch {
    Collider* other;
    uint64_t pass;  // the last contact pass that saw the pair overlap
  };
  std::vector<b2Fixture*> fixtures_;
  std::vector<Touch> touching_;
  std::vector<Collider*> ignored_;  // colliders it has no solid contact with, whatever the layers
  bool aligned_ = false;            // one unrotated box: its bounds are its shape
  bool dirty_ = false;
};

/// A box: `Size` in the object's unscaled units, centred on the offset. Its corners may be cut
/// off at 45 degrees (an octagon), so that a moving box slides round the corners of walls and
/// of other boxes instead of catching on them.
class BoxCollider2D : public Collider {
 public:
  Vec2 Size() const { return size_; }
  /// Negative components are taken as their absolute value.
  void SetSize(Vec2 size);
  float CornerCut() const { return cornerCut_; }
  /// How far each corner is cut off along each side, in the object's unscaled units, within
  /// `Size` (which stays the overall size); negative is taken as 0, and more than half the
  /// smaller side as that half.
  void SetCornerCut(float cut);

 protected:
  void AddParts(Vec2 scale, Vec2 center, std::vector<ColliderPart>& out) const override;

 private:
  Vec2 size_{1, 1};
  float cornerCut_ = 0;
};

/// A capsule: a box of `Size` whose two ends along `Direction` are rounded with a radius of half
/// the smaller side (a circle when both sides are equal).
class CapsuleCollider2D : public Collider {
 public:
  enum class Direction { Vertical, Horizontal };
  Vec2 Size() const { return size_; }
  /// In the object's unscaled units; negative components are taken as their absolute value.
  void SetSize(Vec2 size);
  Direction GetDirection() const { return direction_; }
  /// The axis along which the ends are rounded.
  void SetDirection(Direction d);

 protected:
  void AddParts(Vec2 scale, Vec2 center, std::vector<ColliderPart>& out) const override;

 private:
  Vec2 size_{0.5f, 1};
  Direction direction_ = Direction::Vertical;
};

}  // namespace engine
