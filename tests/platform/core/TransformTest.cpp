// Parenting and the world placement of nested objects.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Avisos.h"
#include "Pasos.h"
#include "platform/core/World.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

struct ParentCase {
  const char* name;
  Vec3 position;
  float rotation;
  Vec3 scale;
};

TEST(TransformTest, SetParentKeepsTheWorldPlacement) {
  World world;
  const std::vector<ParentCase> parents = {
      {"moved", {3, -2, 1}, 0, {1, 1, 1}},
      {"turned", {1, 1, 0}, 90, {1, 1, 1}},
      {"scaled", {0, 5, 0}, 30, {2, 0.5f, 1}},
      {"mirrored", {-4, 0, 0}, 0, {-1, 1, 1}},
      {"mirrored and turned", {2, 2, 0}, 45, {-1, 2, 1}},
  };
  for (const ParentCase& c : parents) {
    SCOPED_TRACE(c.name);
    GameObject& grand = world.CreateObject("abuelo");
    grand.SetPosition(Vec3{-1, 0, 0});
    grand.SetLocalScale({-1, 1, 1});
    GameObject& parent = world.CreateObject("padre", &grand);
    parent.SetPosition(c.position);
    parent.SetRotation(c.rotation);
    parent.SetLocalScale(c.scale);
    GameObject& child = world.CreateObject("hijo");
    child.SetPosition(Vec3{5, 6, 0});
    child.SetRotation(10);

    child.SetParent(&parent);
    EXPECT_EQ(child.Parent(), &parent);
    ExpectNear(child.Position(), {5, 6, 0});
    EXPECT_NEAR(child.Rotation(), 10, kTolerance);

    // Riding along: a move of the parent carries the child by the same amount.
    const uint64_t version = child.TransformVersion();
    parent.SetPosition(parent.Position() + Vec3{1, 2, 0});
    ExpectNear(child.Position(), {6, 8, 0});
    EXPECT_GT(child.TransformVersion(), version);

    child.SetParent(nullptr);
    ExpectNear(child.Position(), {6, 8, 0});
    EXPECT_NEAR(child.Rotation(), 10, kTolerance);
    grand.Remove();
    child.Remove();
    caza::prueba::Frames(world, 1);
  }
}

// Every object's world frame is its Position, Rotation and Scale, the triple sprites, colliders
// and bodies are placed by; a child sits where its parent's frame puts its local position, so
// a muzzle stays on the drawn barrel of a weapon turned inside a mirrored body.
TEST(TransformTest, ChildSitsInItsParentsWorldFrameThroughMirroredAndTurnedLevels) {
  World world;
  GameObject& body = world.CreateObject("cuerpo");
  body.SetPosition(Vec3{2, 1, 0});
  body.SetLocalScale({-1, 1, 1});
  GameObject& weapon = world.CreateObject("arma", &body);
  weapon.SetLocalPosition({0.5f, 0, 0});
  weapon.SetLocalRotation(30);
  GameObject& muzzle = world.CreateObject("boca", &weapon);
  muzzle.SetLocalPosition({1, 0, 0});

  const float c = std::cos(30 * kDegToRad), s = std::sin(30 * kDegToRad);
  ExpectNear(weapon.Position(), {1.5f, 1, 0});
  ExpectNear(muzzle.Position(), {1.5f - c, 1 - s, 0});
  const Vec3 ws = weapon.Scale();
  const Vec2 drawn = weapon.Position().XY() + Rotate({1 * ws.x, 0 * ws.y}, weapon.Rotation());
  ExpectNear(muzzle.Position(), {drawn.x, drawn.y, 0});

  muzzle.SetPosition(Vec3{0, 0, 0});
  muzzle.SetPosition(Vec3{1.5f - c, 1 - s, 0});
  ExpectNear(muzzle.LocalPosition(), {1, 0, 0});
  // Scale is the product up the chain.
  body.SetLocalScale({-2, 3, 1});
  muzzle.SetLocalScale({0.5f, 1, 1});
  ExpectNear(muzzle.Scale(), {-1, 3, 1});
}

TEST(TransformTest, ParentingRefusesACycle) {
  World world;
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b", &a);
  b.SetParent(&a);
  caza::prueba::AvisosEsperados avisos;
  a.SetParent(&b);
  EXPECT_EQ(a.Parent(), nullptr);
  a.SetParent(&a);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(a.Children().size(), 1u);
  EXPECT_EQ(avisos.Contar("SetParent: a cannot become a child of its own child"), 2);
}

TEST(TransformTest, MovingUnderAnInactiveParentDeactivatesAndBack) {
  World world;
  GameObject& hidden = world.CreateObject("oculto");
  hidden.SetActive(false);
  GameObject& o = world.CreateObject("o");
  o.SetParent(&hidden);
  EXPECT_TRUE(o.ActiveSelf());
  EXPECT_FALSE(o.ActiveInScene());
  o.SetParent(nullptr);
  EXPECT_TRUE(o.ActiveInScene());
}

}  // namespace
}  // namespace engine
