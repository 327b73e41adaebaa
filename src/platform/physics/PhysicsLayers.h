#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Registry.h"

namespace engine {

/// A set of physics layers, one bit per layer index.
struct LayerMask {
  uint32_t bits = 0;

  /// Every layer.
  static LayerMask All() { return {~0u}; }
  /// The layers named; unknown names are logged and left out.
  static LayerMask Of(std::initializer_list<std::string_view> names);
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u) != 0; }
  friend bool operator==(LayerMask a, LayerMask b) = default;
};

/// The process-wide table of physics layers (names to indices 0-31) and the symmetric layer
/// collision matrix, which decides both solid collisions and trigger contacts. Every pair
/// collides until told otherwise. The engine names only layer 0, "Default"; the game names its
/// own at install.
class PhysicsLayers {
 public:
  static constexpr int kMaxLayers = 32;

  /// Index of the layer named `name`, or -1 when there is none.
  static int Index(std::string_view name);
  /// The name of layer `index`; empty for an unused or out-of-range index.
  static std::string Name(int index);
  /// Index of `name`, giving it the first free index when it is new; -1 (logged) when all 32 are
  /// taken or the name is empty.
  static int Define(std::string_view name);

  /// Whether colliders on layers `a` and `b` meet. Out-of-range indices never meet.
  static bool Collides(int a, int b);
  /// Sets both (a, b) and (b, a). Out-of-range indices are logged and ignored.
  static void SetCollides(int a, int b, bool collide);
  static void SetCollides(std::string_view a, std::string_view b, bool collide);
  /// The layers layer `index` meets, as a mask (0 for an out-of-range index).
  static uint32_t CollisionMask(int index);

  /// The layers every run starts with, named from index 0 on (more than 32 and empty names are
  /// logged and left out); applied at once, and what Reset goes back to.
  static void SetStartingLayers(std::span<const std::string_view> names);
  /// Back to the starting names and an all-colliding matrix (tests and scene resets).
  static void Reset();
  /// Bumped on every change of the matrix; lets the physics re-filter its colliders.
  static uint64_t Version();
};

template <>
struct FieldTraits<LayerMask> {
  static FieldValue Read(LayerMask m) { return static_cast<int32_t>(m.bits); }
  /// A number (the bits) or layer names joined by '|'.
  static bool Parse(std::string_view t, LayerMask& out);
};

}  // namespace engine
