// The level ground: a floor of metal plates inside brick walls, with a strip of ground along the
// bottom and a few decorations. The walls are solid and tagged "Ground", so they stop the
// player and the projectiles.
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Sprite.h"
#include "scenes/SceneParts.h"

namespace caza::escenas {
namespace {

// The floor covers x in [-ancho/2, ancho/2) and y in [-alto/2, alto/2), one tile per world unit.
struct Arena {
  int ancho;
  int alto;
};
constexpr Arena kArena{24, 10};

struct Orden {
  int32_t suelo;
  int32_t muro;
  int32_t decoracion;
};
constexpr Orden kOrden{-20, -15, -10};

struct Decoracion {
  const char* imagen;
  engine::Vec2 posicion;
};
constexpr Decoracion kDecoracion[] = {
    {"deco_server", {-9.5f, 4.5f}}, {"deco_server", {-8.5f, 4.5f}}, {"deco_vent", {0.5f, 5.5f}},
    {"deco_cables", {-3.5f, 5.5f}}, {"deco_cables", {4.5f, 5.5f}},  {"deco_server", {7.5f, 4.5f}},
};

void Baldosa(engine::World& world, engine::GameObject& padre, const char* imagen, engine::Vec2 p,
             int32_t orden) {
  engine::GameObject& o = world.CreateObject(imagen, &padre);
  o.SetPosition(engine::Vec3{p.x, p.y, 0});
  Dibujo(o, imagen, orden);
}

void Muro(engine::World& world, engine::GameObject& padre, const char* nombre, engine::Vec2 centro,
          engine::Vec2 tamano) {
  engine::GameObject& o = world.CreateObject(nombre, &padre);
  o.tag = "Ground";
  o.layer = engine::PhysicsLayers::Index("Ground");
  o.SetPosition(engine::Vec3{centro.x, centro.y, 0});
  o.Add<engine::BoxCollider2D>()->SetSize(tamano);
}

}  // namespace

void CrearSuelo(engine::World& world) {
  engine::GameObject& suelo = world.CreateObject("Suelo");
  const float izquierda = -kArena.ancho / 2.0f, abajo = -kArena.alto / 2.0f;
  const float derecha = -izquierda, arriba = -abajo;
  // Tiles are centred on half units so their edges fall on whole ones.
  for (int x = 0; x < kArena.ancho; ++x) {
    const float cx = izquierda + x + 0.5f;
    for (int y = 0; y < kArena.alto; ++y)
      Baldosa(world, suelo, "floor", {cx, abajo + y + 0.5f}, kOrden.suelo);
    Baldosa(world, suelo, "wall", {cx, arriba + 0.5f}, kOrden.muro);
    Baldosa(world, suelo, "ground", {cx, abajo - 0.5f}, kOrden.muro);
  }
  for (int y = -1; y <= kArena.alto; ++y) {
    Baldosa(world, suelo, "wall", {izquierda - 0.5f, abajo + y + 0.5f}, kOrden.muro);
    Baldosa(world, suelo, "wall", {derecha + 0.5f, abajo + y + 0.5f}, kOrden.muro);
  }
  for (const Decoracion& d : kDecoracion)
    Baldosa(world, suelo, d.imagen, d.posicion, kOrden.decoracion);

  const float anchoTotal = kArena.ancho + 2.0f, altoTotal = kArena.alto + 2.0f;
  Muro(world, suelo, "MuroArriba", {0, arriba + 0.5f}, {anchoTotal, 1});
  Muro(world, suelo, "MuroAbajo", {0, abajo - 0.5f}, {anchoTotal, 1});
  Muro(world, suelo, "MuroIzquierda", {izquierda - 0.5f, 0}, {1, altoTotal});
  Muro(world, suelo, "MuroDerecha", {derecha + 0.5f, 0}, {1, altoTotal});
}

}  // namespace caza::escenas
