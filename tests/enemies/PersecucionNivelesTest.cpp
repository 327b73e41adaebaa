// The path agents on the real levels' maps: every enemy woken, the player standing in one corner
// room after another; each enemy reaches it around the walls without ever standing blocked for
// a second on its way, none leaves the walkable floor, and the crowd round the player never
// piles onto one spot. Then the agents stand still, without failing, while the player is off
// the map, and when they are switched off.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "niveles/NivelRealTestKit.h"
#include "platform/core/Random.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/Rigidbody2D.h"
#include "progress/Escenas.h"

namespace combate_test {
namespace {

constexpr float kAlcance = 1.6f;     // near enough to touch the player
constexpr float kEnMultitud = 1.0f;  // two enemies this close are pressed together
constexpr float kQuieto = 0.05f;     // world units covered in a second below which it is blocked
constexpr double kPlazo = 60;        // seconds for the slowest to cross the biggest map
constexpr float kNada = 0.01f;       // what bodies pressed together settle by, standing still
constexpr float kApilados = 0.3f;    // two enemies' middles this close stand on one spot
// The random source places the barrels, which the chase runs round: the same placement every
// run, whatever ran before in the process.
constexpr uint64_t kSemilla = 1;

class PersecucionNivel : public NivelRealTest {
 protected:
  void SetUp() override {
    NivelRealTest::SetUp();
    engine::Random::Seed(kSemilla);
    CargarNivel();
    PlayerController::Salud = 1 << 30;  // the chase outlasts any health
    enemigos = Enemigos();
    ASSERT_FALSE(enemigos.empty());
    for (GameObject* e : enemigos) {
      e->Get<EnemyController>()->SetEnabled(true);
      e->Get<EnemyController>()->PuedeCaminar = true;
      e->Get<engine::PathAgent>()->SetEnabled(true);
    }
  }
  engine::PathAgent& Agente(GameObject* e) { return *e->Get<engine::PathAgent>(); }
  /// Fails for each enemy whose centre is off the map's floor.
  void SobreElSuelo() {
    for (GameObject* e : enemigos) {
      const Celda c = CeldaDe(e->Position().XY());
      ASSERT_TRUE(mapa.Transitable(c.x, c.y))
          << e->name << " off the floor at " << e->Position().x << "," << e->Position().y;
    }
  }
  std::map<GameObject*, Vec2> Posiciones() {
    std::map<GameObject*, Vec2> out;
    for (GameObject* e : enemigos)
      out[e] = e->Position().XY();
    return out;
  }
  /// Runs `segundos` checking every frame that nobody left the floor.
  void Correr(double segundos) {
    for (int f = caza::prueba::FramesDe(segundos); f > 0; --f) {
      Frames(1);
      SobreElSuelo();
    }
  }
  std::vector<GameObject*> enemigos;
};

// The chase from one start point to the next: the enemies that arrived (by the player, or in the
// crowd pressing round it), and each enemy's longest stretch of seconds without headway before
// it arrived, and where it stood then.
struct Persecucion {
  std::map<GameObject*, bool> llego;
  std::map<GameObject*, int> atascado;
  std::map<GameObject*, Vec2> donde;
};

class PersecucionPorParadas : public PersecucionNivel {
 protected:
  Persecucion Perseguir(Vec2 parada) {
    Objeto("Player").SetPosition(parada);
    int tapados = 0;  // enemies with a wall between them and the player
    for (GameObject* e : enemigos)
      tapados += !Agente(e).grid->Clear(e->Position().XY(), parada);
    EXPECT_GT(tapados, 0);
    Persecucion p;
    std::map<GameObject*, Vec2> antes = Posiciones();
    std::map<GameObject*, int> racha;
    for (double t = 0; t < kPlazo && p.llego.size() < enemigos.size(); t += 1) {
      Correr(1);
      const Vec2 jugador = Objeto("Player").Position().XY();
      std::map<GameObject*, bool> cerca;
      for (bool otraVuelta = true; otraVuelta;) {
        otraVuelta = false;
        for (GameObject* e : enemigos) {
          const Vec2 q = e->Position().XY();
          bool c = (q - jugador).Length() < kAlcance;
          for (GameObject* o : enemigos)
            c = c || (cerca[o] && (o->Position().XY() - q).Length() < kEnMultitud);
          if (c && !cerca[e])
            cerca[e] = otraVuelta = true;
        }
      }
      for (GameObject* e : enemigos) {
        const Vec2 q = e->Position().XY();
        if (!cerca[e] && !p.llego.count(e)) {
          racha[e] = (q - antes[e]).Length() > kQuieto ? 0 : racha[e] + 1;
          if (racha[e] > p.atascado[e]) {
            p.atascado[e] = racha[e];
            p.donde[e] = q;
          }
        }
        if (cerca[e])
          p.llego[e] = true;
        antes[e] = q;
      }
    }
    return p;
  }
};

TEST_P(PersecucionPorParadas, EveryEnemyReachesThePlayerAroundTheWallsWithoutStandingBlocked) {
  for (Vec2 parada : mapa.inicios) {
    SCOPED_TRACE("player at " + std::to_string(parada.x) + "," + std::to_string(parada.y));
    const Persecucion p = Perseguir(parada);
    for (GameObject* e : enemigos) {
      EXPECT_TRUE(p.llego.count(e))
          << e->name << " never arrived, at " << e->Position().x << "," << e->Position().y;
      if (p.atascado.count(e) && p.atascado.at(e) > 0) {
        ADD_FAILURE() << e->name << " stood blocked for " << p.atascado.at(e) << " s at "
                      << p.donde.at(e).x << "," << p.donde.at(e).y;
      }
    }
    // Pressed together round the player, but each on its own spot.
    for (size_t i = 0; i < enemigos.size(); ++i) {
      for (size_t j = i + 1; j < enemigos.size(); ++j) {
        const Vec2 d = enemigos[i]->Position().XY() - enemigos[j]->Position().XY();
        EXPECT_GT(d.Length(), kApilados) << enemigos[i]->name << " and " << enemigos[j]->name;
      }
    }
  }
}

TEST_P(PersecucionNivel, AgentsStandStillWithTheirTargetOffTheMapAndWhenSwitchedOff) {
  Objeto("Player").SetPosition(mapa.inicios.front());
  Correr(2);  // every enemy on its way
  // The player taken far off the map: nobody plans a way there, nobody moves, nothing fails.
  Objeto("Player").SetPosition(Vec3{1000, 1000, 0});
  Correr(0.1);
  std::map<GameObject*, Vec2> antes = Posiciones();
  Correr(1);
  for (GameObject* e : enemigos) {
    EXPECT_EQ(Agente(e).DesiredVelocity(), Vec2{}) << e->name;
    EXPECT_LT((e->Position().XY() - antes[e]).Length(), kNada) << e->name;
  }
  // Back on the map, the chase goes on.
  Objeto("Player").SetPosition(mapa.inicios.back());
  Correr(1);
  int enMarcha = 0;
  for (GameObject* e : enemigos)
    enMarcha += (e->Position().XY() - antes[e]).Length() > kQuieto;
  EXPECT_GT(enMarcha, 0);
  // Switched off in full chase: zero velocity at once, and no planning.
  for (GameObject* e : enemigos)
    Agente(e).SetEnabled(false);
  Frames(1);
  antes = Posiciones();
  engine::Navigation& nav = world->GetService<engine::Navigation>();
  nav.ResetStats();
  Correr(1);
  EXPECT_EQ(nav.Stats().searches, 0u);
  for (GameObject* e : enemigos) {
    EXPECT_EQ(Agente(e).DesiredVelocity(), Vec2{}) << e->name;
    EXPECT_EQ(e->Get<engine::Rigidbody2D>()->Velocity(), Vec2{}) << e->name;
    EXPECT_LT((e->Position().XY() - antes[e]).Length(), kNada) << e->name;
  }
}

INSTANTIATE_TEST_SUITE_P(Niveles, PersecucionNivel, ::testing::ValuesIn(caza::kNiveles),
                         [](const auto& info) { return std::string(info.param); });
INSTANTIATE_TEST_SUITE_P(Niveles, PersecucionPorParadas, ::testing::ValuesIn(caza::kNiveles),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace combate_test
