// The walkable grid, the shared plans and the path agent moving a body around walls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Avisos.h"
#include "Pasos.h"
#include "ProcesoNuevo.h"
#include "platform/core/World.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using engine::GridCell;
using engine::Vec2;
using engine::WalkableGrid;

// Rows top first, '#' a wall; cell (0, 0) is the lower-left one, at the origin, of size 1.
std::shared_ptr<WalkableGrid> Plano(const std::vector<std::string>& filas) {
  const int alto = static_cast<int>(filas.size()), ancho = static_cast<int>(filas[0].size());
  std::vector<bool> caminable(static_cast<size_t>(ancho * alto));
  for (int f = 0; f < alto; ++f) {
    for (int x = 0; x < ancho; ++x)
      caminable[static_cast<size_t>((alto - 1 - f) * ancho + x)] = filas[f][x] != '#';
  }
  return std::make_shared<WalkableGrid>(ancho, alto, 1.0f, Vec2{}, std::move(caminable));
}

// A wall down the middle with a gap at the top.
const std::vector<std::string> kMuro = {
    "..........", "..........", "....#.....", "....#.....",
    "....#.....", "....#.....", "....#.....", "....#.....",
};

TEST(WalkableGridTest, BadSizesGiveAnEmptyGridAndALogLine) {
  caza::prueba::AvisosEsperados avisos;
  const WalkableGrid corta(3, 3, 1, {}, std::vector<bool>(8, true));
  const WalkableGrid sinCelda(3, 3, 0, {}, std::vector<bool>(9, true));
  EXPECT_TRUE(corta.Empty());
  EXPECT_TRUE(sinCelda.Empty());
  EXPECT_FALSE(corta.Walkable({0, 0}));
  EXPECT_FALSE(corta.Clear({0.5f, 0.5f}, {1.5f, 0.5f}));
  EXPECT_THAT(avisos.Lineas(),
              ::testing::ElementsAre(
                  "WalkableGrid: 3x3 cells of 1.000000 with 8 flags; the grid is left empty",
                  "WalkableGrid: 3x3 cells of 0.000000 with 9 flags; the grid is left empty"));
}

TEST(WalkableGridTest, StraightReachStopsAtWallsCornersAndTheEdge) {
  // Two walls touching at a corner, so a diagonal between them crosses no wall cell.
  const auto g = Plano({"....", ".#..", "..#.", "...."});
  struct Caso {
    Vec2 a, b;
    float radio;
    bool libre;
  };
  const Caso casos[] = {
      {{0.5f, 0.5f}, {3.5f, 0.5f}, 0, true},       // along the open bottom row
      {{0.5f, 2.5f}, {3.5f, 2.5f}, 0, false},      // through a wall
      {{1.0f, 1.0f}, {3.0f, 3.0f}, 0, false},      // exactly through the walls' shared corner
      {{0.5f, 0.5f}, {0.5f, 4.5f}, 0, false},      // off the grid
      {{0.5f, 3.5f}, {3.5f, 3.5f}, 0, true},       // the top row
      {{0.5f, 3.3f}, {3.5f, 3.3f}, 0.35f, false},  // a wide body grazes the wall below
      {{0.5f, 0.45f}, {3.5f, 0.45f}, 0.3f, true},  // the bottom row is wide enough
  };
  for (const Caso& c : casos)
    EXPECT_EQ(g->Clear(c.a, c.b, c.radio), c.libre)
        << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y << " r " << c.radio;
  EXPECT_EQ(g->NearestWalkable({1.4f, 2.4f}, 1), (GridCell{0, 2}));
  EXPECT_FALSE(g->NearestWalkable({40, 40}, 2));
}

TEST(NavigationTest, PlansGoAroundWallsAndAreSharedPerGoalCell) {
  engine::World world;
  engine::Navigation& nav = world.GetService<engine::Navigation>();
  const std::shared_ptr<const WalkableGrid> g = Plano(kMuro);
  const GridCell meta{8, 1};
  const engine::PathPlan* plan = nav.Plan(g, {1, 1}, meta);
  ASSERT_NE(plan, nullptr);
  // Walk the plan: every step is walkable and the gap at the top is where it crosses.
  GridCell c{1, 1};
  int pasos = 0;
  bool porArriba = false;
  while (!(c == meta) && pasos < 100) {
    c = *plan->Next(c);
    ASSERT_TRUE(g->Walkable(c));
    porArriba |= c.x == 4 && c.y >= 6;
    ++pasos;
  }
  EXPECT_EQ(c, meta);
  EXPECT_TRUE(porArriba);
  const uint64_t celdas = nav.Stats().cellsExpanded;
  // A second start near the first reuses the plan and expands few cells more.
  ASSERT_NE(nav.Plan(g, {2, 1}, meta), nullptr);
  EXPECT_EQ(nav.Stats().plansMade, 1u);
  EXPECT_LT(nav.Stats().cellsExpanded - celdas, 10u);
  // Walls, cells off the grid and a walled-in goal give no plan.
  EXPECT_EQ(nav.Plan(g, {4, 2}, meta), nullptr);
  EXPECT_EQ(nav.Plan(g, {1, 1}, {20, 1}), nullptr);
  const auto encerrado = Plano({".#.", "##.", "..."});
  EXPECT_EQ(nav.Plan(encerrado, {2, 0}, {0, 2}), nullptr);
}

TEST(NavigationTest, AGridChangeDropsItsPlans) {
  engine::World world;
  engine::Navigation& nav = world.GetService<engine::Navigation>();
  const auto g = Plano(kMuro);
  ASSERT_NE(nav.Plan(g, {1, 1}, {8, 1}), nullptr);
  g->SetWalkable({4, 6}, false);
  g->SetWalkable({4, 7}, false);
  EXPECT_EQ(nav.Plan(g, {1, 1}, {8, 1}), nullptr) << "the gap is closed";
  EXPECT_EQ(nav.Stats().plansMade, 2u);
}

// Agents with bodies in a world with the same walls as colliders.
class AgenteTest : public ::testing::Test, public caza::prueba::Pasos {
 protected:
  AgenteTest() : Pasos(world) {}
  void SetUp() override {
    caza::prueba::ReiniciarProceso();
    Levantar(kMuro);
  }
  /// A new world with the plan's walls as colliders and the target at (8.5, 1.5).
  void Levantar(const std::vector<std::string>& plano) {
    world = std::make_unique<engine::World>();
    world->GetService<engine::Physics>().SetGravity({0, 0});
    grid = Plano(plano);
    for (int y = 0; y < grid->Height(); ++y) {
      for (int x = 0; x < grid->Width(); ++x) {
        if (grid->Walkable({x, y}))
          continue;
        engine::GameObject& m = world->CreateObject("Muro");
        m.SetPosition(grid->Center({x, y}));
        m.Add<engine::BoxCollider2D>();
      }
    }
    objetivo = &world->CreateObject("Objetivo");
    objetivo->SetPosition(Vec2{8.5f, 1.5f});
  }
  void TearDown() override {
    world.reset();
    caza::prueba::ReiniciarProceso();
  }
  engine::PathAgent& Agente(Vec2 p, engine::GameObject* hacia = nullptr) {
    engine::PathAgent* a = nullptr;
    world->Build([&] {
      engine::GameObject& o = world->CreateObject("Agente");
      o.SetPosition(p);
      o.Add<engine::BoxCollider2D>()->SetSize({0.7f, 0.7f});
      auto* rb = o.Add<engine::Rigidbody2D>();
      rb->SetGravityScale(0);
      rb->SetFixedRotation(true);
      a = o.Add<engine::PathAgent>();
      a->target = hacia ? hacia : objetivo;
      a->grid = grid;
      a->maxSpeed = 3;
      a->radius = 0.5f;  // the box's half diagonal
    });
    return *a;
  }
  float Distancia(const engine::PathAgent& a) {
    return (a.Object().Position().XY() - a.target->Position().XY()).Length();
  }

  std::unique_ptr<engine::World> world;
  std::shared_ptr<WalkableGrid> grid;
  engine::GameObject* objetivo = nullptr;
};

TEST_F(AgenteTest, ReachesTheTargetAroundTheWallStayingOnWalkableCells) {
  engine::PathAgent& a = Agente({1.5f, 1.5f});
  for (int i = 0; i < 8 * 60 && Distancia(a) > 0.5f; ++i) {
    Frames(1);
    const auto c = grid->CellAt(a.Object().Position().XY());
    ASSERT_TRUE(c && grid->Walkable(*c)) << "frame " << i;
  }
  EXPECT_LT(Distancia(a), 0.5f);
}

TEST_F(AgenteTest, OffOrAtSpeedZeroItStandsStillAndOffItPlansNothing) {
  engine::PathAgent& a = Agente({1.5f, 1.5f});
  Esperar(0.5);
  a.SetEnabled(false);
  const engine::Navigation& nav = world->GetService<engine::Navigation>();
  const uint64_t busquedas = nav.Stats().searches;
  const Vec2 donde = a.Object().Position().XY();
  objetivo->SetPosition(Vec2{8.5f, 6.5f});  // another cell: an agent that is on would re-plan
  Esperar(1);
  EXPECT_EQ(a.DesiredVelocity(), (Vec2{}));
  EXPECT_EQ(a.Object().Get<engine::Rigidbody2D>()->Velocity(), (Vec2{}));
  EXPECT_LT((a.Object().Position().XY() - donde).Length(), 1e-3f);
  EXPECT_EQ(nav.Stats().searches, busquedas);

  a.SetEnabled(true);
  a.maxSpeed = 0;
  Esperar(0.5);
  EXPECT_EQ(a.DesiredVelocity(), (Vec2{}));
  EXPECT_LT((a.Object().Position().XY() - donde).Length(), 1e-3f);
}

TEST_F(AgenteTest, ATargetOffTheMapLeavesItStillUntilItComesBack) {
  engine::PathAgent& a = Agente({1.5f, 1.5f});
  Esperar(0.5);
  objetivo->SetPosition(Vec2{500, -300});
  Esperar(0.2);
  const Vec2 donde = a.Object().Position().XY();
  Esperar(1);
  EXPECT_EQ(a.DesiredVelocity(), (Vec2{}));
  EXPECT_LT((a.Object().Position().XY() - donde).Length(), 1e-3f);
  objetivo->SetPosition(Vec2{8.5f, 1.5f});
  Esperar(8);
  EXPECT_LT(Distancia(a), 0.5f);
}

TEST_F(AgenteTest, ACrowdChasingOneTargetSharesOnePlanAndDoesNotPileUp) {
  std::vector<engine::PathAgent*> grupo;
  for (int i = 0; i < 6; ++i)
    grupo.push_back(&Agente({0.5f + static_cast<float>(i % 3), 0.5f + static_cast<float>(i / 3)}));
  Esperar(10);
  EXPECT_EQ(world->GetService<engine::Navigation>().Stats().plansMade, 1u)
      << "the target never left its cell";
  for (size_t i = 0; i < grupo.size(); ++i) {
    EXPECT_LT(Distancia(*grupo[i]), 2.5f) << i;
    for (size_t j = i + 1; j < grupo.size(); ++j) {
      const Vec2 d = grupo[i]->Object().Position().XY() - grupo[j]->Object().Position().XY();
      EXPECT_GT(d.Length(), 0.6f) << i << " and " << j;
    }
  }
}

// Two agents meeting head-on in a corridor one cell wide, each bound for the other's end: held
// up nose to nose, they pass through each other and both get there.
TEST_F(AgenteTest, TwoMeetingHeadOnInANarrowCorridorPassEachOther) {
  Levantar({"##############", "#............#", "##############"});
  objetivo->SetPosition(Vec2{12.5f, 1.5f});
  engine::GameObject& otroLado = world->CreateObject("OtroLado");
  otroLado.SetPosition(Vec2{1.5f, 1.5f});
  engine::PathAgent& a = Agente({1.5f, 1.5f});
  engine::PathAgent& b = Agente({12.5f, 1.5f}, &otroLado);
  Esperar(10);
  EXPECT_LT(Distancia(a), 0.5f);
  EXPECT_LT(Distancia(b), 0.5f);
}

}  // namespace
