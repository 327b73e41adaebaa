// Trigger contacts: who hears them, for which body kinds, and when switching off ends them.
#include <gmock/gmock.h>

#include "PhysicsTestKit.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

TEST_F(PhysicsTest, BeginAndEndReachEveryComponentOfBothObjects) {
  GameObject& area = Box("Area", {0, 0}, {2, 2}, true);
  GameObject& ball = Box("Ball", {-3, 0}, {0.5f, 0.5f}, false, BodyType::Dynamic);
  Watch(area);
  Watch(ball);
  Events quiet;
  area.Add<ContactLog>(quiet)->SetEnabled(false);
  ball.Get<Rigidbody2D>()->SetVelocity({5, 0});

  Steps(25);  // the ball's front edge passes x = -1 at step 18
  EXPECT_THAT(Take(), UnorderedElementsAre("Area+Ball", "Ball+Area"));
  Steps(30);  // its back edge leaves x = 1 at step 43
  EXPECT_THAT(Take(), UnorderedElementsAre("Area-Ball", "Ball-Area"));
  EXPECT_THAT(quiet, ElementsAre("Area+Ball", "Area-Ball"));
}

// A computer's trigger with the player standing in it; the game is paused when the contact is
// cut, and the end must still arrive within that frame.
struct CutCase {
  const char* name;
  std::function<void(GameObject& computer, GameObject& player)> cut;
  friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
};

class ContactCutTest : public PhysicsTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(ContactCutTest, EndsInTheSameFrameAtTimeScaleZero) {
  GameObject& computer = Box("Computer", {0, 0}, {2, 2}, true);
  GameObject& player = Box("Player", {0.5f, 0}, {1, 1}, false);
  Watch(computer);
  Watch(player);
  Steps(1);
  ASSERT_THAT(Take(), UnorderedElementsAre("Computer+Player", "Player+Computer"));

  world.SetTimeScale(0);
  auto* driver = world.CreateObject("Driver").Add<Hook>();
  Steps(1);  // the driver's first frame
  bool done = false;
  driver->frame = [&] {
    if (!done)
      GetParam().cut(computer, player);
    done = true;
  };
  caza::prueba::Frames(world, 1);
  EXPECT_THAT(Take(), UnorderedElementsAre("Computer-Player", "Player-Computer"));
  caza::prueba::Frames(world, 1);
  EXPECT_THAT(Take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, ContactCutTest,
    ::testing::Values(
        // Hacking switches off the computer's collider and its (contact-handling) component.
        CutCase{"ColliderAndComponentOff",
                [](GameObject& c, GameObject&) {
                  c.Get<BoxCollider2D>()->SetEnabled(false);
                  c.Get<ContactLog>()->SetEnabled(false);
                }},
        CutCase{"OtherColliderOff",
                [](GameObject&, GameObject& p) { p.Get<BoxCollider2D>()->SetEnabled(false); }},
        CutCase{"ObjectDeactivated", [](GameObject&, GameObject& p) { p.SetActive(false); }},
        CutCase{"ObjectRemoved", [](GameObject&, GameObject& p) { p.Remove(); }},
        CutCase{"TriggerRemoved", [](GameObject& c, GameObject&) { c.Remove(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ContactsBegunInOneStepAllArriveWhenTheFirstSwitchesOff) {
  // A tall shot reaching two enemies at once switches itself off on the first hit.
  GameObject& shot = Box("Shot", {-2.05f, 0}, {0.2f, 1}, true, BodyType::Kinematic);
  GameObject& upper = Box("Upper", {0, 0.3f}, {1, 0.5f}, false);
  GameObject& lower = Box("Lower", {0, -0.3f}, {1, 0.5f}, false);
  Watch(upper);
  Watch(lower);
  Watch(shot).onBegin = [&](Collider&) { shot.Get<BoxCollider2D>()->SetEnabled(false); };
  shot.Get<Rigidbody2D>()->SetVelocity({10, 0});
  Steps(10);
  const Events events = Take();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Shot+Upper"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Shot+Lower"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Upper-Shot"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Lower-Shot"), 1);
  EXPECT_EQ(events.size(), 8u);

  // Two shots reaching one barrel in the same step: the barrel hears both, though the first
  // switches its collider off.
  GameObject& barrel = Box("Barrel", {10, 0}, {1, 1}, false);
  GameObject& left = Box("Left", {8.95f, 0}, {0.2f, 0.2f}, true, BodyType::Kinematic);
  GameObject& right = Box("Right", {11.05f, 0}, {0.2f, 0.2f}, true, BodyType::Kinematic);
  left.Get<Rigidbody2D>()->SetVelocity({10, 0});
  right.Get<Rigidbody2D>()->SetVelocity({-10, 0});
  Events barrelLog;
  barrel.Add<ContactLog>(barrelLog)->onBegin = [&](Collider&) {
    barrel.Get<BoxCollider2D>()->SetEnabled(false);
  };
  Steps(5);
  EXPECT_THAT(barrelLog,
              UnorderedElementsAre("Barrel+Left", "Barrel+Right", "Barrel-Left", "Barrel-Right"));
}

// Box2D alone makes no contact here: neither body is dynamic.
TEST_F(PhysicsTest, KinematicShotMeetsStaticTrigger) {
  for (bool solidShot : {false, true}) {
    SCOPED_TRACE(solidShot ? "solid shot" : "trigger shot");
    const float y = solidShot ? 10.0f : 0.0f;
    GameObject& wall = Box(solidShot ? "WallB" : "WallA", {0, y}, {1, 1}, true);
    GameObject& shot = Box("Shot", {-2, y}, {0.2f, 0.2f}, !solidShot, BodyType::Kinematic);
    Watch(wall);
    shot.Get<Rigidbody2D>()->SetVelocity({10, 0});
    Steps(20);  // in at step 7, out at step 13
    EXPECT_THAT(Take(), ElementsAre(wall.name + "+Shot", wall.name + "-Shot"));
  }
}

TEST_F(PhysicsTest, TransformMovedColliderEntersStaticTrigger) {
  // A spike moved by its own component, no rigid body, against the counting trigger.
  GameObject& counter = Box("Counter", {0, 0}, {0.5f, 3}, true);
  GameObject& spike = Box("Spike", {3, 0}, {0.5f, 0.5f}, true);
  Watch(counter);
  spike.Add<Hook>()->frame = [&] { spike.SetPosition(spike.Position().XY() - Vec2{0.1f, 0}); };
  std::vector<int> beganAt;
  counter.Get<ContactLog>()->onBegin = [&](Collider&) {
    beganAt.push_back(static_cast<int>(world.FrameCount()));
  };
  Steps(60);
  EXPECT_THAT(Take(), ElementsAre("Counter+Spike", "Counter-Spike"));
  // Edges meet after 2.5 m of travel: the frame that moves it there, seen by the next step.
  ASSERT_EQ(beganAt.size(), 1u);
  EXPECT_NEAR(beganAt[0], 27, 1);
}

TEST_F(PhysicsTest, BodyAtRestStillMeetsTriggersAndKeepsItsContacts) {
  GameObject& rock = Box("Rock", {0, 0}, {1, 1}, false, BodyType::Dynamic);
  GameObject& zone = Box("Zone", {0, 0}, {3, 3}, true);
  Watch(rock);
  Steps(60);
  ASSERT_FALSE(rock.Get<Rigidbody2D>()->IsAwake());
  EXPECT_THAT(Take(), ElementsAre("Rock+Zone"));

  GameObject& sweep = Box("Sweep", {-4, 0}, {0.2f, 0.2f}, true, BodyType::Kinematic);
  sweep.Get<Rigidbody2D>()->SetVelocity({10, 0});
  Steps(40);
  EXPECT_THAT(Take(), ElementsAre("Rock+Sweep", "Rock-Sweep"));
  (void)zone;
}

TEST_F(PhysicsTest, ColliderSwitchedOnInsideAnOverlapBegins) {
  GameObject& enemy = Box("Enemy", {0, 0}, {1, 2}, false);
  GameObject& rocket = Box("Rocket", {0, 0}, {0.2f, 0.2f}, true, BodyType::Kinematic);
  GameObject& zone = Box("Zone", {0, 0}, {3, 3}, true, std::nullopt, &rocket);
  zone.Get<BoxCollider2D>()->SetEnabled(false);
  Watch(enemy);
  Steps(2);
  EXPECT_THAT(Take(), ElementsAre("Enemy+Rocket"));

  zone.Get<BoxCollider2D>()->SetEnabled(true);
  Steps(2);
  EXPECT_THAT(Take(), ElementsAre("Enemy+Zone"));

  // An object activated where it already overlaps begins the same way.
  zone.SetActive(false);
  Steps(1);
  EXPECT_THAT(Take(), ElementsAre("Enemy-Zone"));
  zone.SetActive(true);
  Steps(1);
  EXPECT_THAT(Take(), ElementsAre("Enemy+Zone"));
}

TEST_F(PhysicsTest, CollisionMatrixChoosesBetweenSameTaggedColliders) {
  const int hurtBox = PhysicsLayers::Define("HurtBox");
  const int pickups = PhysicsLayers::Define("Pickup");
  const int player = PhysicsLayers::Index("Player");
  const int enemy = PhysicsLayers::Index("Enemy");
  PhysicsLayers::SetCollides(enemy, player, false);
  PhysicsLayers::SetCollides(pickups, hurtBox, false);

  GameObject& body = Box("Player", {0, 0}, {1, 1}, false, BodyType::Dynamic);
  body.tag = "Player";
  body.layer = player;
  // The hurt box overlaps the player's own box; being part of the same body, they never meet.
  GameObject& hurt = Box("HurtPlayer", {0, 0}, {1, 1}, false, std::nullopt, &body);
  hurt.tag = "Player";
  hurt.layer = hurtBox;
  GameObject& contact = Box("EnemyContact", {-0.8f, 0}, {1, 1}, true);
  contact.layer = enemy;
  GameObject& kit = Box("Kit", {0.8f, 0}, {1, 1}, true);
  kit.layer = pickups;
  Watch(contact);
  Watch(kit);
  Steps(5);
  EXPECT_THAT(Take(), UnorderedElementsAre("EnemyContact+HurtPlayer", "Kit+Player"));
  EXPECT_FLOAT_EQ(body.Position().x, 0.0f);

  // Changing the matrix while touching ends the contacts it now forbids.
  PhysicsLayers::SetCollides(enemy, hurtBox, false);
  Steps(1);
  EXPECT_THAT(Take(), ElementsAre("EnemyContact-HurtPlayer"));
}

TEST_F(PhysicsTest, LeftFacingEnemyIsHitWhereItStands) {
  // The collider sits right of the object's origin; facing left mirrors it to the left.
  GameObject& enemy = Box("Enemy", {5, 0}, {1, 2}, false);
  enemy.Get<BoxCollider2D>()->SetOffset({0.5f, 0});
  enemy.SetLocalScale({-1, 1, 1});
  const Bounds2D b = enemy.Get<BoxCollider2D>()->Bounds();
  EXPECT_NEAR(b.center.x, 4.5f, 1e-5f);
  EXPECT_NEAR(b.size.x, 1.0f, 1e-5f);

  // A shot scaled to (-x, y, 0) keeps its size.
  GameObject& shot = Box("Shot", {2, 0}, {0.2f, 0.2f}, true, BodyType::Kinematic);
  shot.SetLocalScale({-1, 1, 0});
  shot.Get<Rigidbody2D>()->SetVelocity({5, 0});
  float hitAt = 0;
  Watch(shot).onBegin = [&](Collider&) { hitAt = shot.Position().x; };
  Steps(30);
  EXPECT_THAT(Take(), ElementsAre("Shot+Enemy"));
  EXPECT_NEAR(hitAt, 3.9f, 0.11f);  // its front edge at the mirrored face, x = 4
}

TEST_F(PhysicsTest, ChildColliderBelongsOnlyToTheNearestBodyAboveIt) {
  // A grenade stuck to an enemy (parented to it) explodes: its zone, a child without a body of
  // its own, is part of the grenade and must still meet the enemy carrying the grenade.
  GameObject& enemy = Box("Enemy", {0, 0}, {1, 2}, false, BodyType::Kinematic);
  GameObject& grenade = Box("Grenade", {0, 0}, {0.2f, 0.2f}, true, BodyType::Kinematic, &enemy);
  GameObject& zone = Box("Zone", {0, 0}, {3, 3}, true, std::nullopt, &grenade);
  zone.Get<BoxCollider2D>()->SetEnabled(false);
  Watch(enemy);
  Steps(2);
  EXPECT_THAT(Take(), ElementsAre("Enemy+Grenade"));
  zone.Get<BoxCollider2D>()->SetEnabled(true);
  Steps(2);
  EXPECT_THAT(Take(), ElementsAre("Enemy+Zone"));
}

}  // namespace
}  // namespace physics_test
