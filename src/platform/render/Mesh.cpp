/*
 * Registers Mesh by name during static initialisation, exposing its colour and size as fields.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Registry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterClass<Mesh>("Mesh", [](ClassBuilder<Mesh>& c) {
  c.Field("color", &Mesh::color).Field("size", &Mesh::size);
});
}  // namespace
}  // namespace engine
