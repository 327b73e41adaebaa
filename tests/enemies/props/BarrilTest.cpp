// Barrels: any hit explodes, one drop at most, the drop and removal deadlines; the barrel
// spawner's spots, with the short lists that used to hang it.
#include <algorithm>
#include <tuple>

#include "PropsTestKit.h"
#include "enemies/props/BarrilSpawner.h"
#include "platform/core/Random.h"
#include "platform/render/Animator.h"
#include "player/CuchilloScript.h"

namespace combate_test {
namespace {

constexpr Vec2 kAqui{4, 0};

class BarrilTest : public PropsTest {
 protected:
  /// The item the barrel dropped: its kit or its box, active and detached. Null when none.
  GameObject* Soltado(GameObject* kit, GameObject* caja) {
    int soltados = 0;
    GameObject* cual = nullptr;
    for (GameObject* o : {kit, caja}) {
      if (o && o->ActiveSelf() && !o->Parent()) {
        ++soltados;
        cual = o;
      }
    }
    EXPECT_LE(soltados, 1) << "a barrel drops one item at most";
    return cual;
  }
};

TEST_F(BarrilTest, AHitOfNoDamageStillBlowsTheBarrelUp) {
  Cargar();
  GameObject& b = Barril(kAqui);
  Frames(1);
  const int antes = Copias("SoundExploBarril");
  b.Send("DanoEnemy", 0.0f);
  EXPECT_EQ(Copias("SoundExploBarril"), antes + 1);
  EXPECT_FALSE(b.Get<engine::Sprite>()->visible);
  EXPECT_FALSE(b.Get<engine::BoxCollider2D>()->Enabled());
  EXPECT_FALSE(b.Get<engine::CapsuleCollider2D>()->Enabled());
  EXPECT_FALSE(b.Get<engine::Animator>()->Enabled());
  EXPECT_FALSE(Hijo(b, "Efecto")->ActiveSelf());
  GameObject& explosion = Objeto("Explosion");
  EXPECT_TRUE(explosion.ActiveInScene());
  EXPECT_EQ(explosion.Parent(), nullptr);
  EXPECT_EQ(explosion.Position(), (Vec3{kAqui.x, kAqui.y, 0})) << "it keeps its world position";
}

// Counted from the hit: the drop at 0.35 s, the explosion gone at 1.15 s, the barrel at 1.25 s;
// each checked one frame before and one frame after.
TEST_F(BarrilTest, TheDropAndTheRemovalsKeepTheirDeadlines) {
  Cargar();
  GameObject& b = Barril(kAqui);
  engine::ObjectHandle barril = &b;
  GameObject* kit = Hijo(b, "Botiquin");
  GameObject* caja = Hijo(b, "Balas");
  engine::ObjectHandle explosion = Hijo(b, "Explosion");
  Frames(1);
  b.Send("DanoEnemy", 10.0f);
  const double antes = world->Time();
  auto hasta = [&](double t) {
    while (world->Time() + kFrame < antes + t - 1e-9)
      Frames(1);
  };
  hasta(0.35);
  EXPECT_EQ(Soltado(kit, caja), nullptr);
  Frames(2);
  GameObject* item = Soltado(kit, caja);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Position(), (Vec3{kAqui.x, kAqui.y, 0}));
  hasta(1.15);
  EXPECT_TRUE(explosion);
  Frames(2);
  EXPECT_FALSE(explosion);
  hasta(1.25);
  EXPECT_TRUE(barril);
  Frames(2);
  EXPECT_FALSE(barril);
  EXPECT_FALSE(item->Removed()) << "the detached item stays";
}

// A knife blade as wide as the barrel meets its box and its capsule in the same physics step:
// two hits, two sounds, two drop routines, one item.
TEST_F(BarrilTest, TwoHitsInOneStepSoundTwiceAndDropOnce) {
  Cargar();
  GameObject& b = Barril(kAqui);
  GameObject* kit = Hijo(b, "Botiquin");
  GameObject* caja = Hijo(b, "Balas");
  Frames(1);
  GameObject& hoja = world->CreateObject("Hoja");
  hoja.SetPosition(Vec2{kAqui.x, kAqui.y});
  auto* c = hoja.Add<engine::BoxCollider2D>();
  c->SetSize({2, 2});
  c->SetTrigger(true);
  hoja.Add<CuchilloScript>()->DanoCuchillo = 5;
  const int antes = Copias("SoundExploBarril");
  Esperar(0.1);
  EXPECT_EQ(Copias("SoundExploBarril"), antes + 2);
  Esperar(0.5);
  EXPECT_NE(Soltado(kit, caja), nullptr);
}

TEST_F(BarrilTest, OverManyBarrelsBothItemsDrop) {
  Cargar();
  engine::Random::Seed(3);
  int kits = 0, cajas = 0;
  std::vector<std::pair<GameObject*, GameObject*>> hijos;
  for (int i = 0; i < 40; ++i) {
    GameObject& b = Barril({static_cast<float>(10 + i * 2), 10});
    hijos.emplace_back(Hijo(b, "Botiquin"), Hijo(b, "Balas"));
    b.Send("DanoEnemy", 1.0f);
  }
  Esperar(0.5);
  for (auto [kit, caja] : hijos) {
    GameObject* item = Soltado(kit, caja);
    kits += item == kit ? 1 : 0;
    cajas += item == caja ? 1 : 0;
  }
  EXPECT_EQ(kits + cajas, 40);
  EXPECT_GT(kits, 10);
  EXPECT_GT(cajas, 10);
}

// Spot lists: how many spots, which start inactive (never used), and which entries repeat an
// earlier spot; with fewer than six usable spots the spawner places one barrel on each and logs.
struct Puntos {
  const char* nombre;
  int cuantos;
  std::vector<int> inactivos;
  std::vector<std::pair<int, int>> repetidos;  // entry `second` is spot `first` again
  int barriles;
  bool aviso;
};

class BarrilSpawnerTest : public BarrilTest, public ::testing::WithParamInterface<Puntos> {};

TEST_P(BarrilSpawnerTest, PlacesOneBarrelPerUsableSpotUpToSix) {
  const Puntos& p = GetParam();
  ASSERT_TRUE(world->LoadSceneNow(kEscena));
  caza::prueba::AvisosEsperados avisos;
  std::vector<Vec2> spots;
  for (int i = 0; i < p.cuantos; ++i)
    spots.push_back({static_cast<float>(i * 2), 3});
  GameObject& spawner = escenas::ColocarBarriles(*world, spots);
  auto& lista = spawner.Get<BarrilSpawner>()->BarrilSapawPoints;
  for (int i : p.inactivos)
    lista[static_cast<size_t>(i)]->SetActive(false);
  for (auto [spot, entrada] : p.repetidos)
    lista[static_cast<size_t>(entrada)] = lista[static_cast<size_t>(spot)];
  Frames(2);

  std::vector<Vec2> puestos = Barriles();
  EXPECT_EQ(static_cast<int>(puestos.size()), p.barriles);
  for (int i : p.inactivos) {
    EXPECT_EQ(std::count(puestos.begin(), puestos.end(), spots[static_cast<size_t>(i)]), 0)
        << "spot " << i << " started inactive";
  }
  std::sort(puestos.begin(), puestos.end(),
            [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
  EXPECT_EQ(std::adjacent_find(puestos.begin(), puestos.end()), puestos.end())
      << "two barrels on one spot";
  EXPECT_EQ(avisos.Contar("BarrilSpawner: " + std::to_string(static_cast<int>(puestos.size())) +
                          " active barrel spots of " + std::to_string(p.cuantos) +
                          " listed, fewer than 6; one barrel on each"),
            p.aviso ? 1 : 0);
  EXPECT_EQ(avisos.Lineas().size(), p.aviso ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Listas, BarrilSpawnerTest,
                         ::testing::Values(Puntos{"OchoConDosInactivos", 8, {1, 5}, {}, 6, false},
                                           Puntos{"SeisJustos", 6, {}, {}, 6, false},
                                           Puntos{"Cuatro", 4, {}, {}, 4, true},
                                           Puntos{"Ninguno", 0, {}, {}, 0, true},
                                           Puntos{"SeisConUnoRepetido", 6, {}, {{0, 5}}, 5, true},
                                           Puntos{"SieteConDosInactivos", 7, {0, 3}, {}, 5, true}),
                         [](const ::testing::TestParamInfo<Puntos>& i) {
                           return std::string(i.param.nombre);
                         });

}  // namespace
}  // namespace combate_test
