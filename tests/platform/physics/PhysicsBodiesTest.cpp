// Rigid bodies: moves, impulses, type switches, scale, and staying in step with their objects.
#include <gmock/gmock.h>

#include "PhysicsTestKit.h"
#include "platform/scenario/Scenario.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;

TEST_F(PhysicsTest, MoveToPositionStopsAtAWall) {
  GameObject& player = Box("Player", {0, 0}, {1, 1}, false, BodyType::Dynamic);
  Box("Wall", {3, 0}, {1, 4}, false);
  auto* rb = player.Get<Rigidbody2D>();
  rb->SetFixedRotation(true);
  player.Add<Hook>()->physicsStep = [&] { rb->MovePosition(rb->Position() + Vec2{0.2f, 0}); };
  Steps(30);
  // The wall's face is at x = 2.5; Box2D lets boxes sink in by about its linear slop.
  EXPECT_NEAR(player.Position().x, 2.0f, 0.02f);
  EXPECT_NEAR(player.Position().y, 0.0f, 1e-3f);
  EXPECT_NEAR(rb->Velocity().x, 0.0f, 1e-5f);
}

TEST_F(PhysicsTest, MoveToPositionArrivesInTheNextStepAndNotBefore) {
  physics.SetGravity({0, -9.81f});
  GameObject& o = Box("Mover", {0, 0}, {1, 1}, false, BodyType::Dynamic);
  auto* rb = o.Get<Rigidbody2D>();
  rb->MovePosition({1, 0.5f});
  world.SetTimeScale(0);
  Steps(3);
  EXPECT_EQ(o.Position().XY(), (Vec2{0, 0}));
  world.SetTimeScale(1);
  Steps(1);
  EXPECT_NEAR(o.Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(o.Position().y, 0.5f, 1e-4f);
  EXPECT_NEAR(rb->Velocity().y, 0.0f, 1e-5f);  // its own velocity is as it was
}

TEST_F(PhysicsTest, PositionResetDuringAWalkHolds) {
  // The player walks by move-to-position from its body's position; a reset trigger moves the
  // object between steps, and the walk goes on from there instead of dragging it back.
  GameObject& player = Box("Player", {0, 0}, {1, 1}, false, BodyType::Dynamic);
  auto* rb = player.Get<Rigidbody2D>();
  player.Add<Hook>()->physicsStep = [&] { rb->MovePosition(rb->Position() + Vec2{0.1f, 0}); };
  Steps(5);
  player.SetPosition(Vec2{-10, 3});
  Steps(1);
  EXPECT_NEAR(player.Position().x, -9.9f, 1e-4f);
  EXPECT_NEAR(player.Position().y, 3.0f, 1e-4f);
}

TEST_F(PhysicsTest, CoinFliesOnImpulsesThenStaysWhereItTurnedStatic) {
  physics.SetGravity({0, -9.81f});
  GameObject& coin = Box("Coin", {0, 0}, {0.3f, 0.3f}, true, BodyType::Dynamic);
  auto* rb = coin.Get<Rigidbody2D>();
  rb->SetMass(2);
  rb->AddImpulse({0, 6});
  rb->AddImpulse({-2, 0});
  EXPECT_NEAR(rb->Velocity().x, -1.0f, 1e-5f);
  EXPECT_NEAR(rb->Velocity().y, 3.0f, 1e-5f);
  Steps(15);
  const Vec2 flown = coin.Position().XY();
  EXPECT_NEAR(flown.x, -0.3f, 1e-3f);
  EXPECT_GT(flown.y, 0.0f);
  EXPECT_LT(flown.y, 3.0f * 0.3f);  // gravity has been pulling it down

  rb->SetType(BodyType::Static);
  EXPECT_EQ(rb->Velocity(), (Vec2{0, 0}));
  rb->AddImpulse({0, 10});
  Steps(20);
  EXPECT_EQ(coin.Position().XY(), flown);
}

TEST_F(PhysicsTest, ImpulseBeforeCreationAndGravityScale) {
  physics.SetGravity({0, -10});
  Rigidbody2D* early = nullptr;
  Rigidbody2D* floating = nullptr;
  world.Build([&] {
    early = world.CreateObject("Early").Add<Rigidbody2D>();
    early->AddImpulse({1, 0});
    floating = world.CreateObject("Floating").Add<Rigidbody2D>();
    floating->SetGravityScale(0);
  });
  EXPECT_NEAR(early->Velocity().x, 1.0f, 1e-5f);
  Steps(20);
  EXPECT_LT(early->Object().Position().y, -0.5f);
  EXPECT_EQ(floating->Object().Position().XY(), (Vec2{0, 0}));
}

TEST_F(PhysicsTest, ObjectsAndBodiesMoveEachOther) {
  GameObject& crate = Box("Crate", {0, 0}, {1, 1}, false, BodyType::Dynamic);
  auto* rb = crate.Get<Rigidbody2D>();
  crate.SetPosition(Vec2{3, 4});
  EXPECT_EQ(rb->Position(), (Vec2{3, 4}));

  // A body moved by the simulation moves its object, and the object's children with it.
  GameObject& hurt = Box("Hurt", {3, 5}, {0.5f, 0.5f}, false, std::nullopt, &crate);
  rb->SetVelocity({5, 0});
  Steps(10);
  EXPECT_NEAR(crate.Position().x, 4.0f, 1e-4f);
  EXPECT_NEAR(hurt.Position().x, 4.0f, 1e-4f);
  const auto hit = physics.Raycast({10, 5}, {-1, 0}, 20, LayerMask::All());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &hurt);
  EXPECT_NEAR(hit->point.x, 4.25f, 1e-4f);
}

TEST_F(PhysicsTest, GrenadeParentedToWhatItHitRidesAlong) {
  GameObject& enemy = Box("Enemy", {0, 0}, {1, 1}, false, BodyType::Kinematic);
  enemy.Get<Rigidbody2D>()->SetVelocity({1, 0});
  GameObject& grenade = Box("Grenade", {-2, 0}, {0.2f, 0.2f}, true, BodyType::Kinematic);
  auto* rb = grenade.Get<Rigidbody2D>();
  rb->SetVelocity({5, 0});
  Watch(grenade).onBegin = [&](Collider& other) {
    rb->SetVelocity({0, 0});
    grenade.Get<BoxCollider2D>()->SetEnabled(false);
    grenade.SetParent(&other.Object());
  };
  Steps(25);  // they meet at step 18
  ASSERT_THAT(Take(), ElementsAre("Grenade+Enemy", "Grenade-Enemy"));
  const Vec2 offset = grenade.Position().XY() - enemy.Position().XY();
  const float enemyBefore = enemy.Position().x;
  Steps(25);
  EXPECT_NEAR(enemy.Position().x - enemyBefore, 0.5f, 1e-3f);
  const Vec2 now = grenade.Position().XY() - enemy.Position().XY();
  EXPECT_NEAR(now.x, offset.x, 1e-4f);
  EXPECT_NEAR(now.y, offset.y, 1e-4f);
  EXPECT_NEAR(rb->Position().x, grenade.Position().x, 1e-4f);
}

TEST_F(PhysicsTest, CollidersResizeWithTheirObjectsScale) {
  GameObject& grenade = Box("Grenade", {0, 0}, {1, 1}, true);
  GameObject& enemy = Box("Enemy", {0.9f, 0}, {0.5f, 0.5f}, false);
  Watch(enemy);
  Steps(2);
  EXPECT_TRUE(Take().empty());
  grenade.SetLocalScale({1.5f, 1.5f, 0});  // z is ignored
  EXPECT_NEAR(grenade.Get<BoxCollider2D>()->Bounds().size.x, 1.5f, 1e-5f);
  Steps(1);
  EXPECT_THAT(Take(), ElementsAre("Enemy+Grenade"));
}

// A body driven straight along under a wall it overlaps by a hair: square, it catches on the
// wall's corner and stays there; with its corners cut, it slides under the wall and on.
TEST_F(PhysicsTest, CutCornersSlideUnderAWallCornerThatCatchesASquareBox) {
  std::vector<GameObject*> movers;
  for (float cut : {0.0f, 0.25f}) {
    const float y = cut * 40;                   // each with its own wall, far from the other
    Box("Wall", {2, y + 2.5f}, {1, 4}, false);  // its underside at y + 0.5
    GameObject& mover =
        Box("Mover", {0, y + 0.5f - 0.425f + 0.05f}, {0.7f, 0.85f}, false, BodyType::Dynamic);
    mover.Get<BoxCollider2D>()->SetCornerCut(cut);
    mover.Get<BoxCollider2D>()->SetMaterial(0, 0);
    auto* rb = mover.Get<Rigidbody2D>();
    rb->SetFixedRotation(true);
    mover.Add<Hook>()->physicsStep = [rb] { rb->SetVelocity({2, 0}); };
    movers.push_back(&mover);
  }
  Steps(100);
  EXPECT_NEAR(movers[0]->Position().x, 1.15f, 0.02f);  // square: against the wall's face
  EXPECT_GT(movers[1]->Position().x, 3.0f);            // cut: past the wall
}

TEST_F(PhysicsTest, ACutBoxHoldsNoPointOfItsCutCorners) {
  GameObject& o = Box("Cut", {0, 0}, {2, 2}, false);
  auto* box = o.Get<BoxCollider2D>();
  box->SetCornerCut(0.5f);
  EXPECT_TRUE(box->ContainsPoint({0.95f, 0.45f}));  // on a side, short of the cut
  EXPECT_TRUE(box->ContainsPoint({0.7f, 0.7f}));    // inside the cut line
  EXPECT_FALSE(box->ContainsPoint({0.9f, 0.9f}));   // in the cut-off corner
  EXPECT_NEAR(box->Bounds().size.x, 2.0f, 1e-5f);   // the overall size stays
  box->SetCornerCut(5);  // more than half a side: the box becomes a diamond
  EXPECT_FALSE(box->ContainsPoint({0.6f, 0.6f}));
  EXPECT_TRUE(box->ContainsPoint({0.45f, 0.45f}));
}

// Two bodies driven into each other pass through while their pair is ignored, and meet again
// once it is restored; a collider leaving the world ends its pairings.
TEST_F(PhysicsTest, IgnoredPairsPassThroughUntilRestoredOrGone) {
  GameObject& a = Box("A", {-2, 0}, {1, 1}, false, BodyType::Dynamic);
  GameObject& b = Box("B", {2, 0}, {1, 1}, false, BodyType::Dynamic);
  Collider& ca = *a.Get<BoxCollider2D>();
  Collider& cb = *b.Get<BoxCollider2D>();
  for (GameObject* o : {&a, &b})
    o->Get<Rigidbody2D>()->SetFixedRotation(true);
  Vec2 va{2, 0}, vb{-2, 0};
  a.Add<Hook>()->physicsStep = [&] { a.Get<Rigidbody2D>()->SetVelocity(va); };
  b.Add<Hook>()->physicsStep = [&] { b.Get<Rigidbody2D>()->SetVelocity(vb); };
  physics.IgnoreCollision(ca, cb);
  EXPECT_TRUE(Physics::IgnoresCollision(cb, ca));
  Steps(100);  // two seconds: each has crossed the other's start
  EXPECT_GT(a.Position().x, 1.5f);
  EXPECT_LT(b.Position().x, -1.5f);

  physics.IgnoreCollision(ca, cb, false);
  std::swap(va, vb);
  Steps(100);
  // They met and hold each other, side by side.
  EXPECT_NEAR(a.Position().x - b.Position().x, 1.0f, 0.05f);

  physics.IgnoreCollision(ca, cb);
  cb.SetEnabled(false);
  EXPECT_FALSE(Physics::IgnoresCollision(ca, cb));
  cb.SetEnabled(true);
  physics.IgnoreCollision(ca, ca);  // one collider with itself: nothing to do
  EXPECT_FALSE(Physics::IgnoresCollision(ca, ca));
}

TEST_F(PhysicsTest, ScenarioQueryReadsTheColliderSwitch) {
  GameObject& computer = Box("Computer", {0, 0}, {1, 1}, true);
  world.CreateObject("Bare");
  EXPECT_EQ(Scenario::Run("on", "expect collider Computer true\n", world), 0);
  computer.Get<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Scenario::Run("off", "expect collider Computer false\n", world), 0);
  EXPECT_EQ(Scenario::Run("bare", "expect collider Bare true\n", world), 2);
}

}  // namespace
}  // namespace physics_test
