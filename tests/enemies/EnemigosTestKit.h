#pragma once
// The combat scene of the weapon tests with enemies placed on an open walkable grid:
//   Enemigo1, a guard asleep at (6, 0), woken by zone 1 at (0, 4);
//   Enemigo2, a heavy one awake at (-6, 0), also listed by zone 1;
//   Enemigo3, a guard asleep at (6, 3), in no zone.
// Tests that need the enemies to stand still clear their agents' targets.
#include <memory>
#include <vector>

#include "enemies/Enemigos.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySaludIncremental.h"
#include "platform/nav/PathAgent.h"
#include "platform/render/Animator.h"
#include "weapons/CombateTestKit.h"

namespace combate_test {

constexpr const char* kEscenaEnemigos = "PruebaEnemigos";
constexpr const char* kEscenaEnemigosMenu = "PruebaEnemigosMenu";

inline std::shared_ptr<engine::WalkableGrid> RejillaAbierta() {
  constexpr int kAncho = 30, kAlto = 20;
  return std::make_shared<engine::WalkableGrid>(kAncho, kAlto, 1.0f, Vec2{-15, -10},
                                                std::vector<bool>(kAncho * kAlto, true));
}

inline void ConstruirEnemigos(World& world, bool menu) {
  ConstruirCombate(world, menu);
  const LugarDeEnemigo lugares[] = {
      {.tipo = TipoEnemigo::Guardia, .posicion = {6, 0}, .zona = 0},
      {.tipo = TipoEnemigo::Pesado, .posicion = {-6, 0}, .zona = 0, .despierto = true},
      {.tipo = TipoEnemigo::Guardia, .posicion = {6, 3}},
  };
  const ZonaDeDespertar zonas[] = {{.area = Rectangulo::Alrededor({0, 4}, {1, 1})}};
  escenas::ColocarEnemigos(world, lugares, zonas, RejillaAbierta());
}

inline const bool kEscenasEnemigos = [] {
  engine::Library::DefineScene(kEscenaEnemigos, [](World& w) { ConstruirEnemigos(w, false); });
  engine::Library::DefineScene(kEscenaEnemigosMenu, [](World& w) { ConstruirEnemigos(w, true); });
  return true;
}();

class EnemigosTest : public CombateTest {
 protected:
  EnemyController& Enemigo(const std::string& name) { return *Objeto(name).Get<EnemyController>(); }
  engine::PathAgent& Agente(const std::string& name) {
    return *Objeto(name).Get<engine::PathAgent>();
  }
  engine::Animator& Animacion(const std::string& name) {
    return *Objeto(name).Get<engine::Animator>();
  }
  void Golpe(const std::string& name, float dano) { Objeto(name).Send("DanoEnemy", dano); }
  /// Loads the enemy scene and stops every enemy where it stands.
  void CargarQuietos(const char* escena = kEscenaEnemigos) {
    Cargar(escena);
    for (const char* n : {"Enemigo1", "Enemigo2", "Enemigo3"})
      Agente(n).target.Reset();
  }
};

}  // namespace combate_test
