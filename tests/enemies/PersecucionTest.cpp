// A scripted chase in the enemy sandbox: every enemy woken, the player standing on one side of
// the walls and then the other; each enemy reaches it, and none stands blocked for a second.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "enemies/EnemigosTestKit.h"

namespace combate_test {
namespace {

constexpr float kAlcance = 1.6f;     // near enough to touch the player
constexpr float kEnMultitud = 1.0f;  // two enemies this close are pressed together
constexpr float kQuieto = 0.05f;     // world units covered in a second below which it is blocked

TEST_F(EnemigosTest, EveryEnemyChasesThePlayerAroundTheWallsWithoutGettingStuck) {
  Cargar("SandboxEnemigos");
  PlayerController::Salud = 100000;  // the chase outlasts any health
  std::map<std::string, GameObject*> enemigos;
  for (int i = 1; i <= 6; ++i) {
    const std::string n = "Enemigo" + std::to_string(i);
    enemigos[n] = &Objeto(n);
    Enemigo(n).SetEnabled(true);
    Enemigo(n).PuedeCaminar = true;
    Agente(n).SetEnabled(true);
  }
  // Left of both walls, then right of both: every enemy has a wall between it and the player
  // at one of the two stops.
  for (Vec2 parada : {Vec2{-10, 3}, Vec2{10, -4}}) {
    Objeto("Player").SetPosition(parada);
    std::map<std::string, Vec2> antes;
    std::map<std::string, bool> llego;
    for (auto& [n, o] : enemigos)
      antes[n] = o->Position().XY();
    for (int segundo = 0; segundo < 30; ++segundo) {
      Esperar(1.0);
      const Vec2 jugador = Objeto("Player").Position().XY();
      // Arrived: by the player, or in the crowd pressing round it (touching one that arrived).
      std::map<std::string, bool> cerca;
      for (bool otraVuelta = true; otraVuelta;) {
        otraVuelta = false;
        for (auto& [n, o] : enemigos) {
          const Vec2 p = o->Position().XY();
          bool c = (p - jugador).Length() < kAlcance;
          for (auto& [m, q] : enemigos)
            c = c || (cerca[m] && (q->Position().XY() - p).Length() < kEnMultitud);
          if (c && !cerca[n])
            cerca[n] = otraVuelta = true;
        }
      }
      for (auto& [n, o] : enemigos) {
        const Vec2 p = o->Position().XY();
        llego[n] = llego[n] || cerca[n];
        if (!cerca[n] && !llego[n]) {
          EXPECT_GT((p - antes[n]).Length(), kQuieto) << n << " blocked at " << p.x << "," << p.y;
        }
        antes[n] = p;
      }
    }
    for (auto& [n, o] : enemigos)
      EXPECT_TRUE(llego[n]) << n << " never reached " << parada.x << "," << parada.y << " from "
                            << o->Position().x << "," << o->Position().y;
  }
}

}  // namespace
}  // namespace combate_test
