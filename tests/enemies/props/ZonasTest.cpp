// Reset areas and the range display.
#include <gmock/gmock.h>

#include <cmath>

#include "PropsTestKit.h"
#include "enemies/props/GetObjectsInsideARange.h"
#include "enemies/props/PlayerSpawnerScript.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"

namespace combate_test {
namespace {

constexpr engine::Bounds2D kArea{{3, 0}, {1, 1}};
constexpr Vec2 kDar{-2, 1.5f};
constexpr Vec3 kEntrada{3, 0.2f, 4};  // inside the area, with some depth

struct Banderas {
  const char* nombre;
  bool noX, noY;
  Vec3 esperada;
};

class ResetTest : public PropsTest, public ::testing::WithParamInterface<Banderas> {};

// The player walks in with a depth of 4; the reset gives it 0 unless it does not move at all.
// The hurt box, also tagged "Player", never meets the area, so it is never moved on its own.
// (The player left in place shows what touches the area.)
TEST_P(ResetTest, TheFlagsChooseWhatIsKept) {
  const Banderas& b = GetParam();
  Cargar();
  GameObject& zona = escenas::ZonaDeReset(*world, kArea, kDar.x, kDar.y, b.noX, b.noY);
  Frames(1);
  Llevar(kEntrada);
  EXPECT_EQ(JugadorObjeto().Position(), b.esperada);
  EXPECT_EQ(Objeto("HurtPlayer").LocalPosition(), (Vec3{0, 0, 0}));
  if (b.noX && b.noY) {
    const std::vector<engine::Collider*> tocan = zona.Get<engine::BoxCollider2D>()->Touching();
    ASSERT_EQ(tocan.size(), 1u) << "only the player's body meets the area";
    EXPECT_EQ(tocan[0], JugadorObjeto().Get<engine::BoxCollider2D>());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Filas, ResetTest,
    ::testing::Values(Banderas{"CambiaAmbas", false, false, {kDar.x, kDar.y, 0}},
                      Banderas{"GuardaX", true, false, {kEntrada.x, kDar.y, 0}},
                      Banderas{"GuardaY", false, true, {kDar.x, kEntrada.y, 0}},
                      Banderas{"GuardaAmbas", true, true, kEntrada}),
    [](const ::testing::TestParamInfo<Banderas>& i) { return std::string(i.param.nombre); });

class ColocarJugadorTest : public PropsTest {};

TEST_F(ColocarJugadorTest, ThePlayerStartsOnTheStartPointDrawn) {
  ASSERT_TRUE(world->LoadSceneNow(kEscena));
  const std::vector<Vec2> inicios{{-3, 1}, {2, -2}, {5, 4}};
  GameObject& s = escenas::ColocarJugador(*world, *world->FindAny("Player"), inicios);
  Frames(1);
  const int32_t n = s.Get<PlayerSpawnerScript>()->NumeroRandom;
  ASSERT_GE(n, 0);
  ASSERT_LT(n, 3);
  EXPECT_EQ(JugadorObjeto().Position().XY(), inicios[static_cast<size_t>(n)]);
}

TEST_F(ColocarJugadorTest, WithoutStartPointsThePlayerStaysAndTheLogSaysSo) {
  ASSERT_TRUE(world->LoadSceneNow(kEscena));
  caza::prueba::AvisosEsperados avisos;
  escenas::ColocarJugador(*world, *world->FindAny("Player"), {});
  Frames(1);
  EXPECT_EQ(JugadorObjeto().Position(), (Vec3{0, 0, 0}));
  EXPECT_THAT(
      avisos.Lineas(),
      ::testing::ElementsAre("PlayerSpawnerScript: no start points; the player stays where it is"));
}

class RangoTest : public PropsTest {};

// Distances are three-dimensional; exactly at `distance` is out of range.
TEST_F(RangoTest, MarkersInsideAreGreenAndAtTheEdgeRed) {
  Cargar();
  GameObject& centro = world->CreateObject("Centro");
  centro.SetPosition(Vec3{1, 1, 0});
  GameObject& r = escenas::CrearRangoVisible(*world, centro, 5, {{4, 5}, {5.9f, 1}, {1, 1}});
  Objeto("Esfera3").SetPosition(Vec3{1, 1, 5});  // straight behind: 5 in depth alone
  GameObject& cuarta = world->CreateObject("Esfera4", &r);
  cuarta.SetPosition(Vec3{1, 1, -4.99f});
  cuarta.Add<engine::Mesh>();
  r.Get<GetObjectsInsideARange>()->allSpheres.emplace_back(&cuarta);
  Frames(1);
  const engine::Color verde{0, 1, 0, 1}, rojo{1, 0, 0, 1};
  EXPECT_EQ(Objeto("Esfera1").Get<engine::Mesh>()->color, rojo) << "(3, 4, 0) away: exactly 5";
  EXPECT_EQ(Objeto("Esfera2").Get<engine::Mesh>()->color, verde);
  EXPECT_EQ(Objeto("Esfera3").Get<engine::Mesh>()->color, rojo);
  EXPECT_EQ(cuarta.Get<engine::Mesh>()->color, verde);
  centro.SetPosition(Vec3{4, 5, 0});
  Frames(1);
  EXPECT_EQ(Objeto("Esfera1").Get<engine::Mesh>()->color, verde) << "recoloured every frame";
}

// The circle lies in the X-Z plane at height 0, whatever the centre's height.
TEST_F(RangoTest, TheCircleLiesFlatAtHeightZero) {
  Cargar();
  GameObject& centro = world->CreateObject("Centro");
  centro.SetPosition(Vec3{1, 2, 0.5f});
  GameObject& r = escenas::CrearRangoVisible(*world, centro, 3, {});
  Frames(1);
  const engine::LineRenderer& l = *r.Get<engine::LineRenderer>();
  ASSERT_EQ(l.PositionCount(), 30);
  for (int i = 0; i < 30; ++i) {
    const float a = static_cast<float>(i) * 6.2831855f / 30;
    const Vec3 p = l.GetPosition(i);
    EXPECT_NEAR(p.x, 1 + 3 * std::cos(a), 1e-5);
    EXPECT_EQ(p.y, 0);
    EXPECT_NEAR(p.z, 0.5f + 3 * std::sin(a), 1e-5);
  }
}

}  // namespace
}  // namespace combate_test
