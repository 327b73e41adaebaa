// Scenario-driver queries about physics.
#include "platform/physics/Collider.h"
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

}  // namespace

void InstallPhysicsQueries() {
  Scenario::AddQuery("collider", 1, ColliderQuery);
}
}  // namespace engine
