// The practice targets of the weapon sandbox and the tests: stand-ins for the enemies that count
// the hits they take.
#include "enemies/Dianas.h"

#include <string>

#include "comun/Capas.h"
#include "comun/DestelloDeGolpe.h"
#include "comun/Etiquetas.h"
#include "comun/Piezas.h"
#include "enemies/DianaScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Sprite.h"
#include "weapons/WeaponsScript.h"

namespace caza::escenas {
namespace {

struct Diana {
  engine::Vec2 caja;
  engine::Color color;
  int32_t orden;
  const char* sonido;  ///< The hit sound's template...
  const char* clip;    ///< ...and its clip.
};
constexpr Diana kDiana{.caja = {0.8f, 0.9f},
                       .color = {1.0f, 0.85f, 0.45f, 1},
                       .orden = 1,
                       .sonido = "SonidoGolpeDiana",
                       .clip = "enemy_hurt"};

}  // namespace

void CrearDianas(engine::World& world, WeaponsScript& armas,
                 std::initializer_list<engine::Vec2> posiciones) {
  int n = 0;
  for (engine::Vec2 p : posiciones) {
    engine::GameObject& o = world.CreateObject("Diana" + std::to_string(++n));
    o.tag = etiquetas::kEnemy;
    o.layer = engine::PhysicsLayers::Index(capas::kEnemy);
    o.SetPosition(p);
    Dibujo(o, "enemy/idle", kDiana.orden).color = kDiana.color;
    o.Add<engine::BoxCollider2D>()->SetSize(kDiana.caja);
    o.Add<DianaScript>()->ColorNormal = kDiana.color;
    // A practice target has no hurt sound of its own: its flash brings one.
    o.Add<DestelloDeGolpe>()->SonidoGolpe = PlantillaDeSonido(kDiana.sonido, kDiana.clip);
    armas.Enemigos.emplace_back(&o);
  }
}

}  // namespace caza::escenas
