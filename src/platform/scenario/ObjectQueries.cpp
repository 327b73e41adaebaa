// Scenario-driver queries about an object's place in the hierarchy, its transform and whether one
// of its components is switched on.
#include "platform/core/Registry.h"
#include "platform/scenario/Install.h"
#include "platform/scenario/Scenario.h"

namespace engine {
namespace {

GameObject* Objeto(World& world, const std::string& name, std::string& error) {
  GameObject* o = Scenario::Resolve(world, name);
  if (!o)
    error = "no object " + name;
  return o;
}

// `enabled OBJECT CLASS`: whether the first component of that registered class on the object is
// switched on (its object's activation aside).
bool EnabledQuery(World& world, const std::vector<std::string>& args, FieldValue& out,
                  std::string& error) {
  GameObject* o = Objeto(world, args[0], error);
  if (!o)
    return false;
  if (!Registry::Find(args[1])) {
    error = "no class " + args[1];
    return false;
  }
  for (const auto& c : o->Components()) {
    const ClassInfo* info = Registry::Find(*c);
    if (info && info->name == args[1]) {
      out = c->Enabled();
      return true;
    }
  }
  error = "no " + args[1] + " on " + args[0];
  return false;
}

// `parent OBJECT`: the parent's name, "none" at the top of the hierarchy.
bool ParentQuery(World& world, const std::vector<std::string>& args, FieldValue& out,
                 std::string& error) {
  GameObject* o = Objeto(world, args[0], error);
  if (!o)
    return false;
  out = ObjectName{o->Parent() ? o->Parent()->name : "none"};
  return true;
}

// `localscale OBJECT`: the scale relative to the parent, x y z.
bool LocalScaleQuery(World& world, const std::vector<std::string>& args, FieldValue& out,
                     std::string& error) {
  GameObject* o = Objeto(world, args[0], error);
  if (!o)
    return false;
  out = o->LocalScale();
  return true;
}

// `rotation OBJECT`: the world rotation about z, in degrees.
bool RotationQuery(World& world, const std::vector<std::string>& args, FieldValue& out,
                   std::string& error) {
  GameObject* o = Objeto(world, args[0], error);
  if (!o)
    return false;
  out = o->Rotation();
  return true;
}

}  // namespace

void InstallObjectQueries() {
  Scenario::AddQuery("enabled", 2, EnabledQuery);
  Scenario::AddQuery("parent", 1, ParentQuery);
  Scenario::AddQuery("localscale", 1, LocalScaleQuery);
  Scenario::AddQuery("rotation", 1, RotationQuery);
}

}  // namespace engine
