/*
 * Registers Mesh and its two fields by name when a file-level constant is initialised.
 */
#include "platform/Mesh.h"

#include "platform/Registry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterClass<Mesh>("Mesh", [](ClassBuilder<Mesh>& c) {
  c.Field("color", &Mesh::color).Field("size", &Mesh::size);
});
}  // namespace
}  // namespace engine
