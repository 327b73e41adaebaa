// Scenario-driver queries about physics.
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scenario/Install.h"
#include "platform/scenario/Scenario.h"

namespace engine {
namespace {

// `collider OBJECT`: whether the object's (first) collider is switched on.
bool ColliderQuery(World& world, const std::vector<std::string>& args, FieldValue& out,
                   std::string& error) {
  GameObject* object = Scenario::Resolve(world, args[0]);
  if (!object) {
    error = "no object named " + args[0];
    return false;
  }
  const Collider* collider = object->Get<Collider>();
  if (!collider) {
    error = args[0] + " has no collider";
    return false;
  }
  out = collider->Enabled();
  return true;
}

// `colliderkind OBJECT box|capsule`: whether the object's collider of that kind is switched on,
// for objects that carry more than one.
bool ColliderKindQuery(World& world, const std::vector<std::string>& args, FieldValue& out,
                       std::string& error) {
  GameObject* object = Scenario::Resolve(world, args[0]);
  if (!object) {
    error = "no object named " + args[0];
    return false;
  }
  const Collider* collider = nullptr;
  if (args[1] == "box") {
    collider = object->Get<BoxCollider2D>();
  } else if (args[1] == "capsule") {
    collider = object->Get<CapsuleCollider2D>();
  } else {
    error = "colliderkind knows box and capsule, not " + args[1];
    return false;
  }
  if (!collider) {
    error = args[0] + " has no " + args[1] + " collider";
    return false;
  }
  out = collider->Enabled();
  return true;
}

// `body OBJECT type|velocity`: the rigid body's type (Dynamic, Kinematic, Static) or its
// velocity (x y 0, metres per second).
bool BodyQuery(World& world, const std::vector<std::string>& args, FieldValue& out,
               std::string& error) {
  GameObject* object = Scenario::Resolve(world, args[0]);
  if (!object) {
    error = "no object named " + args[0];
    return false;
  }
  const Rigidbody2D* body = object->Get<Rigidbody2D>();
  if (!body) {
    error = args[0] + " has no rigid body";
    return false;
  }
  if (args[1] == "type") {
    switch (body->Type()) {
      case BodyType::Dynamic:
        out = std::string("Dynamic");
        break;
      case BodyType::Kinematic:
        out = std::string("Kinematic");
        break;
      case BodyType::Static:
        out = std::string("Static");
        break;
    }
  } else if (args[1] == "velocity") {
    const Vec2 v = body->Velocity();
    out = Vec3{v.x, v.y, 0};
  } else {
    error = "body knows type and velocity, not " + args[1];
    return false;
  }
  return true;
}

}  // namespace

void InstallPhysicsQueries() {
  Scenario::AddQuery("collider", 1, ColliderQuery);
  Scenario::AddQuery("colliderkind", 2, ColliderKindQuery);
  Scenario::AddQuery("body", 2, BodyQuery);
}
}  // namespace engine
