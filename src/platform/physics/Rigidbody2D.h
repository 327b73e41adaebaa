#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Physics;
struct PhysicsBody;

/// How the simulation treats a body: dynamic bodies have mass and are pushed by gravity, impulses
/// and collisions; kinematic bodies move only by their velocity and push without being pushed;
/// static bodies never move by themselves.
enum class BodyType { Dynamic, Kinematic, Static };

/// A 2D rigid body: the object's colliders move with it, and the physics step moves the object.
/// Setters work before the component is created too; they take effect when it is.
class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  BodyType Type() const { return type_; }
  /// Switches at once, keeping the position; a body made static stops.
  void SetType(BodyType type);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Kilograms; values that are not positive are logged and ignored.
  float Mass() const { return mass_; }
  void SetMass(float kilograms);
  bool FixedRotation() const { return fixedRotation_; }
  /// A body with fixed rotation never turns from collisions.
  void SetFixedRotation(bool fixed);

  /// Metres per second.
  Vec2 Velocity() const;
  /// Ignored by static bodies.
  void SetVelocity(Vec2 metresPerSecond);
  /// An instantaneous impulse at the centre of mass, in newton-seconds (kg·m/s); only dynamic
  /// bodies take it.
  void AddImpulse(Vec2 impulse);
  /// Moves the body to `world` during the next physics step, colliding on the way (a dynamic
  /// body stops at what blocks it); its velocity is left as it was. Not a teleport: at time scale
  /// 0 it waits for the next step. Static bodies ignore it.
  void MovePosition(Vec2 world);
  /// The body's position in the world; an object moved since the last step has carried its
  /// body along.
  Vec2 Position() const;
  /// False once the simulation has put the body to sleep (at rest).
  bool IsAwake() const;

 protected:
  void OnCreate() override;
  void OnActiveChanged(bool activeInScene) override;

 private:
  friend class Physics;

  BodyType type_ = BodyType::Dynamic;
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  bool fixedRotation_ = false;
  Vec2 velocity_;  // kept until the body exists
  bool moveRequested_ = false;
  Vec2 moveTarget_;

  Physics* physics_ = nullptr;
  PhysicsBody* body_ = nullptr;
};

}  // namespace engine
