// What a level adds for combat until the enemies come: the player, the weapon HUD, the two shops
// that unlock the bought weapons and tint the player, and a few practice targets.
#include "enemies/DianaScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Sprite.h"
#include "scenes/HudArmas.h"
#include "scenes/PlayerPrefab.h"
#include "scenes/Tiendas.h"
#include "weapons/WeaponsScript.h"

namespace caza::escenas {
namespace {

struct Diana {
  engine::Vec2 caja;
  engine::Color color;
  int32_t orden;
};
constexpr Diana kDiana{{0.8f, 0.9f}, {1.0f, 0.85f, 0.45f, 1}, 1};

constexpr engine::Vec2 kDianasDelNivel[] = {{6, 2}, {-7, -3}, {8, -4}};

}  // namespace

void CrearDianas(engine::World& world, WeaponsScript& armas,
                 std::initializer_list<engine::Vec2> posiciones) {
  int n = 0;
  for (engine::Vec2 p : posiciones) {
    engine::GameObject& o = world.CreateObject("Diana" + std::to_string(++n));
    o.tag = "Enemy";
    o.layer = engine::PhysicsLayers::Index("Enemy");
    o.SetPosition(p);
    Dibujo(o, "enemy/idle", kDiana.orden).color = kDiana.color;
    o.Add<engine::BoxCollider2D>()->SetSize(kDiana.caja);
    o.Add<DianaScript>()->ColorNormal = kDiana.color;
    armas.Enemigos.emplace_back(&o);
  }
}

void CrearCombate(Lienzo& l, engine::Vec2 inicioJugador) {
  engine::UiJoystick& stick = CrearHudArmas(l);
  Jugador jugador = CrearJugador(l.world, inicioJugador, &stick);
  SeguirAlJugador(l.world, jugador.objeto);
  CrearTiendaArmas(l.world);
  CrearTiendaSkins(l.world);
  CrearDianas(l.world, *jugador.armas,
              {kDianasDelNivel[0], kDianasDelNivel[1], kDianasDelNivel[2]});
}

}  // namespace caza::escenas
