/*
 * Keeps one process-wide table of layer names and a collision matrix, stored as one 32-bit row per
 * layer. Callers turn names into indices through Index or Define and ask about pairs by index;
 * LayerMask packs several indices into one word. Matrix changes raise a version number, which
 * Physics::RefilterAll records when it filters the fixtures again.
 */
#include "platform/physics/PhysicsLayers.h"

#include <array>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

// The layer every scene can count on until the game names its own.
constexpr std::string_view kDefaultLayer = "Default";
constexpr char kMaskSeparator = '|';

struct LayerTable {
  std::vector<std::string> starting{std::string(kDefaultLayer)};
  std::array<std::string, PhysicsLayers::kMaxLayers> names;
  std::array<uint32_t, PhysicsLayers::kMaxLayers> matrix{};
  uint64_t version = 1;

  LayerTable() { Reset(); }
  // Names added by Define are lost here, so an index handed out earlier may later belong to
  // another name. The version rises even if the matrix was already full.
  void Reset() {
    names = {};
    for (size_t i = 0; i < starting.size(); ++i)
      names[i] = starting[i];
    matrix.fill(~0u);
    ++version;
  }
};

LayerTable& Table() {
  // Built on first use, so code running during static initialisation can already define layers.
  static LayerTable table;
  return table;
}

bool InRange(int index) {
  return index >= 0 && index < PhysicsLayers::kMaxLayers;
}

}  // namespace

int PhysicsLayers::Index(std::string_view name) {
  const LayerTable& t = Table();
  for (int i = 0; i < kMaxLayers; ++i) {
    if (!t.names[i].empty() && t.names[i] == name)
      return i;
  }
  return -1;
}

std::string PhysicsLayers::Name(int index) {
  return InRange(index) ? Table().names[index] : std::string();
}

int PhysicsLayers::Define(std::string_view name) {
  if (name.empty()) {
    LogWarn("physics layers: a layer needs a name");
    return -1;
  }
  if (int i = Index(name); i >= 0)
    return i;
  LayerTable& t = Table();
  for (int i = 0; i < kMaxLayers; ++i) {
    if (t.names[i].empty()) {
      // The version stays as it is: a name changes no matrix row, and unnamed layers have rows
      // too.
      t.names[i] = std::string(name);
      return i;
    }
  }
  LogWarn("physics layers: no free layer for ", name, "; all ", kMaxLayers, " are taken");
  return -1;
}

bool PhysicsLayers::Collides(int a, int b) {
  // The range checks must come first, since shifting a 32-bit row by 32 or more, or by a negative
  // count, is undefined.
  return InRange(a) && InRange(b) && (Table().matrix[a] >> b & 1u) != 0;
}

void PhysicsLayers::SetCollides(int a, int b, bool collide) {
  if (!InRange(a) || !InRange(b)) {
    LogWarn("physics layers: no layer pair (", a, ", ", b, ")");
    return;
  }
  LayerTable& t = Table();
  // Both rows are written to keep the matrix symmetric: switching off (1, 3) clears bit 3 of row 1
  // and bit 1 of row 3. With a equal to b the same bit is simply written twice.
  auto set = [collide](uint32_t& row, int bit) {
    row = collide ? row | (1u << bit) : row & ~(1u << bit);
  };
  set(t.matrix[a], b);
  set(t.matrix[b], a);
  ++t.version;
}

void PhysicsLayers::SetCollides(std::string_view a, std::string_view b, bool collide) {
  const int ia = Index(a), ib = Index(b);
  if (ia < 0 || ib < 0) {
    LogWarn("physics layers: unknown layer in pair ", a, ", ", b);
    return;
  }
  SetCollides(ia, ib, collide);
}

uint32_t PhysicsLayers::CollisionMask(int index) {
  return InRange(index) ? Table().matrix[index] : 0u;
}

void PhysicsLayers::SetStartingLayers(std::span<const std::string_view> names) {
  std::vector<std::string> starting;
  for (std::string_view n : names) {
    // The size cap keeps Reset inside the names array. Skipped names leave no gap: "A", "", "B"
    // gives B index 1.
    if (n.empty() || starting.size() == kMaxLayers) {
      LogWarn("physics layers: starting layer '", n, "' left out (empty, or past ", kMaxLayers,
              ")");
      continue;
    }
    starting.emplace_back(n);
  }
  Table().starting = std::move(starting);
  Table().Reset();
}

void PhysicsLayers::Reset() {
  Table().Reset();
}

uint64_t PhysicsLayers::Version() {
  return Table().version;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask m;
  for (std::string_view n : names) {
    const int i = PhysicsLayers::Index(n);
    if (i < 0) {
      LogWarn("layer mask: unknown layer ", n);
      continue;
    }
    m.bits |= 1u << i;
  }
  return m;
}

bool FieldTraits<LayerMask>::Parse(std::string_view t, LayerMask& out) {
  int32_t number = 0;
  // Numbers are tried first, so text that parses as a number is never looked up as a layer name.
  // The cast mirrors Read: -1 sets all 32 bits.
  if (FieldTraits<int32_t>::Parse(t, number)) {
    out.bits = static_cast<uint32_t>(number);
    return true;
  }
  LayerMask m;
  // Names must match exactly, spaces included. "A|" is accepted because nothing remains after the
  // bar, but "A||B" fails on the empty name in the middle.
  while (!t.empty()) {
    const size_t bar = t.find(kMaskSeparator);
    const std::string_view name = t.substr(0, bar);
    const int i = PhysicsLayers::Index(name);
    if (i < 0)
      return false;
    m.bits |= 1u << i;
    t = bar == std::string_view::npos ? std::string_view() : t.substr(bar + 1);
  }
  // Written only once every name is known, so a failed parse leaves `out` untouched.
  out = m;
  return true;
}

}  // namespace engine
