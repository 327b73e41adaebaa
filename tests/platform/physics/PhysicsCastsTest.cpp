// Ray and box casts: layer masks, triggers, the collider around the origin, Box2D's skin.
#include <limits>

#include "Avisos.h"
#include "PhysicsTestKit.h"

namespace physics_test {
namespace {

// The jump mini-game's ground probe: the player's own box cast 0.08 straight down against the
// ground layers. Box2D keeps a 1 cm skin around polygons and a box cast stops 1 cm short, so
// ground up to about 0.09 below still counts; the exact edge lies between 0.085 and 0.095.
struct ProbeCase {
  const char* name;
  float gap;  // from the player's box down to the ground's top
  const char* groundLayer;
  bool grounded;
  friend void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }
};

class GroundProbeTest : public PhysicsTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(GroundProbeTest, CountsOnlyNearGroundOnTheMaskedLayers) {
  const ProbeCase& c = GetParam();
  GameObject& player = Box("Player", {0, 1}, {1, 1}, false, BodyType::Dynamic);
  player.layer = PhysicsLayers::Index("Player");
  GameObject& ground = Box("Ground", {0, -c.gap}, {10, 1}, false);
  ground.layer = PhysicsLayers::Index(c.groundLayer);

  const Bounds2D b = player.Get<BoxCollider2D>()->Bounds();
  const LayerMask mask = LayerMask::Of({"Ground", "Player"});
  const auto hit = physics.BoxCast(b.center, b.size, 0, {0, -1}, 0.08f, mask);
  EXPECT_EQ(hit.has_value(), c.grounded);
  if (hit) {
    EXPECT_EQ(hit->object, &ground);
    EXPECT_NEAR(hit->distance, std::max(c.gap - 0.01f, 0.0f), 0.003f);
  }
}

INSTANTIATE_TEST_SUITE_P(Gaps, GroundProbeTest,
                         ::testing::Values(ProbeCase{"Resting", 0.0f, "Ground", true},
                                           ProbeCase{"Near", 0.05f, "Ground", true},
                                           ProbeCase{"WithinTheSkin", 0.085f, "Ground", true},
                                           ProbeCase{"BeyondTheSkin", 0.095f, "Ground", false},
                                           ProbeCase{"Far", 0.15f, "Ground", false},
                                           ProbeCase{"OtherLayerResting", 0.0f, "Default", false},
                                           ProbeCase{"OtherLayerNear", 0.05f, "Default", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Along +x from inside the player: a trigger, an enemy, a wall.
class LineOfSightTest : public PhysicsTest {
 protected:
  LineOfSightTest() {
    Box("Player", {0, 0}, {1, 1}, false, BodyType::Dynamic).layer = PhysicsLayers::Index("Player");
    Box("Ghost", {2, 0}, {1, 1}, true).layer = PhysicsLayers::Index("Enemy");
    Box("Enemy", {4, 0}, {1, 1}, false).layer = PhysicsLayers::Index("Enemy");
    Box("Wall", {6, 0}, {1, 4}, false).layer = PhysicsLayers::Index("Ground");
  }
};

struct CastCase {
  LayerMask mask;
  float distance;
  const char* expected;  // nullptr: nothing hit
  float where;           // hit point x for rays, distance for boxes
};

TEST_F(LineOfSightTest, RaySeesTheFirstSolidColliderOfTheMask) {
  const CastCase cases[] = {
      {LayerMask::All(), 10, "Enemy", 3.5f},
      {LayerMask::Of({"Ground"}), 10, "Wall", 5.5f},
      {LayerMask::Of({"Ground", "Enemy"}), 3.6f, "Enemy", 3.5f},
      {LayerMask::All(), 3, nullptr, 0},
      {LayerMask::Of({"Player"}), 10, nullptr, 0},
      {LayerMask::Of({"Default"}), 10, nullptr, 0},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask.bits << " distance " << c.distance);
    // The direction need not be of unit length.
    const auto hit = physics.Raycast({0, 0}, {2, 0}, c.distance, c.mask);
    ASSERT_EQ(hit.has_value(), c.expected != nullptr);
    if (!hit)
      continue;
    EXPECT_EQ(hit->object->name, c.expected);
    EXPECT_NEAR(hit->point.x, c.where, 1e-4f);
    EXPECT_NEAR(hit->distance, c.where, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
  }
  EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}, 10, LayerMask::All()));
}

TEST_F(LineOfSightTest, BoxSweepSeesTheFirstSolidColliderOfTheMask) {
  // A 0.5 box from the player's centre: it stops about 1 cm (the skin) short of the face.
  const CastCase cases[] = {
      {LayerMask::All(), 10, "Enemy", 3.24f},
      {LayerMask::Of({"Ground"}), 10, "Wall", 5.24f},
      {LayerMask::All(), 3, nullptr, 0},
      {LayerMask::Of({"Player"}), 10, nullptr, 0},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask.bits << " distance " << c.distance);
    const auto hit = physics.BoxCast({0, 0}, {0.5f, 0.5f}, 0, {1, 0}, c.distance, c.mask);
    ASSERT_EQ(hit.has_value(), c.expected != nullptr);
    if (!hit)
      continue;
    EXPECT_EQ(hit->object->name, c.expected);
    EXPECT_NEAR(hit->distance, c.where, 0.005f);
  }
  // Turned by 45 degrees the box leads with a corner, half a diagonal from its centre.
  const auto turned = physics.BoxCast({0, 0}, {0.5f, 0.5f}, 45, {1, 0}, 10, LayerMask::All());
  ASSERT_TRUE(turned);
  EXPECT_NEAR(turned->distance, 3.5f - 0.3536f - 0.01f, 0.01f);
}

TEST_F(PhysicsTest, CapsuleAroundTheOriginIsIgnoredWhole) {
  // A vertical capsule 1 wide and 3 tall: caps of radius 0.5 centred at y = +-1.
  GameObject& barrel = world.CreateObject("Barrel");
  barrel.Add<CapsuleCollider2D>()->SetSize({1, 3});
  Box("Floor", {0, -5}, {4, 1}, false);
  const auto* capsule = barrel.Get<CapsuleCollider2D>();
  EXPECT_TRUE(capsule->ContainsPoint({0, 1.3f}));
  EXPECT_FALSE(capsule->ContainsPoint({0.45f, 1.45f}));

  // From inside the top cap, outside the straight middle: the middle must not count as a hit.
  auto hit = physics.Raycast({0, 1.3f}, {0, -1}, 10, LayerMask::All());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name, "Floor");
  EXPECT_NEAR(hit->point.y, -4.5f, 1e-4f);

  hit = physics.Raycast({0.45f, 1.45f}, {0, -1}, 10, LayerMask::All());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &barrel);
  EXPECT_NEAR(hit->point.y, 1 + std::sqrt(0.25f - 0.45f * 0.45f), 1e-3f);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// Far from the origin a short ray's two ends round to one float: the cast must meet nothing
// rather than hand Box2D a ray of no length (which stops the program).
TEST_F(PhysicsTest, ARayTooShortForItsPlaceMeetsNothing) {
  Box("Wall", {1e20f, 0}, {1, 1}, false);
  const LayerMask all = LayerMask::Of({"Default"});
  EXPECT_FALSE(physics.Raycast({1e20f, 0}, {1, 0}, 0.5f, all).has_value());
  EXPECT_FALSE(physics.Raycast({2147483648.0f, 0}, {0, 1}, 1.0f, all).has_value());
}

// A body made for an object with no finite place starts at the origin, and the step runs.
TEST_F(PhysicsTest, ABodyForAnObjectWithNoFinitePlaceStartsAtTheOrigin) {
  caza::prueba::AvisosEsperados avisos;
  Box("Cuchillo", {1, -std::numeric_limits<float>::infinity()}, {1, 1}, true, BodyType::Kinematic);
  Steps(1);
  EXPECT_EQ(physics.BodyCount(), 1u);
  EXPECT_EQ(avisos.Contar("Cuchillo has no finite placement; its body starts at the origin"), 1);
  EXPECT_EQ(avisos.Lineas().size(), 1u);
}

}  // namespace
}  // namespace physics_test
