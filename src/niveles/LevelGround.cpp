// The level ground from its map: the floor and walls as one tile layer, the decoration as a
// second one drawn over it, and the walls' colliders merged into a few large boxes tagged
// "Ground", so they stop the player and the projectiles. The camera rig keeps its view inside the
// map.
#include "niveles/LevelGround.h"

#include "comun/Capas.h"
#include "comun/Etiquetas.h"
#include "comun/Piezas.h"
#include "niveles/Mapa.h"
#include "platform/core/GridRects.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Camera.h"
#include "platform/render/TileLayer.h"

namespace caza::escenas {
namespace {

struct Orden {
  int32_t suelo;
  int32_t decoracion;
};
constexpr Orden kOrden{-20, -10};

struct Nombres {
  const char* suelo;
  const char* decoracion;
  const char* muros;
  const char* rig;
  const char* etiqueta;
  const char* capa;
  const char* salaDePruebas;
};
constexpr Nombres kNombres{.suelo = "Suelo",
                           .decoracion = "Decoracion",
                           .muros = "Muros",
                           .rig = "VirtualCamera",
                           .etiqueta = etiquetas::kGround,
                           .capa = capas::kGround,
                           .salaDePruebas = "SalaDePruebas"};

// The floor layer's two kinds.
enum Baldosa : int16_t { kSuelo = 0, kMuro = 1 };

engine::TileLayer& Capa(engine::World& world, const char* nombre, const Mapa& mapa, int32_t orden) {
  engine::GameObject& o = world.CreateObject(nombre);
  o.SetPosition(engine::Vec2{mapa.limites.minimo.x, mapa.limites.maximo.y});
  auto* capa = o.Add<engine::TileLayer>();
  capa->sortingOrder = orden;
  capa->Resize(mapa.ancho, mapa.alto);
  return *capa;
}

void Caja(engine::GameObject& muros, engine::Vec2 centro, engine::Vec2 tamano) {
  auto* c = muros.Add<engine::BoxCollider2D>();
  c->SetOffset(centro);
  c->SetSize(tamano);
}

// Walls along the map's edges where its border rows or columns let the player through, so a
// map with an open border still keeps everyone inside.
void Cierre(engine::GameObject& muros, const Mapa& mapa) {
  bool abierto[4] = {};  // left, right, top, bottom
  for (int y = 0; y < mapa.alto; ++y) {
    abierto[0] = abierto[0] || mapa.Transitable(0, y);
    abierto[1] = abierto[1] || mapa.Transitable(mapa.ancho - 1, y);
  }
  for (int x = 0; x < mapa.ancho; ++x) {
    abierto[2] = abierto[2] || mapa.Transitable(x, 0);
    abierto[3] = abierto[3] || mapa.Transitable(x, mapa.alto - 1);
  }
  const Rectangulo& l = mapa.limites;
  const engine::Vec2 c = l.Centro(), t = l.Tamano();
  const float grueso = 1, alto = t.y + 2 * grueso;
  if (abierto[0])
    Caja(muros, {l.minimo.x - grueso / 2, c.y}, {grueso, alto});
  if (abierto[1])
    Caja(muros, {l.maximo.x + grueso / 2, c.y}, {grueso, alto});
  if (abierto[2])
    Caja(muros, {c.x, l.maximo.y + grueso / 2}, {t.x, grueso});
  if (abierto[3])
    Caja(muros, {c.x, l.minimo.y - grueso / 2}, {t.x, grueso});
}

}  // namespace

void CrearSuelo(engine::World& world, const Mapa& mapa) {
  engine::TileLayer& suelo = Capa(world, kNombres.suelo, mapa, kOrden.suelo);
  suelo.tiles = {mapa.imagenSuelo, mapa.imagenMuro};
  engine::TileLayer& deco = Capa(world, kNombres.decoracion, mapa, kOrden.decoracion);
  deco.tiles = mapa.imagenesDecoracion;
  for (int y = 0; y < mapa.alto; ++y) {
    for (int x = 0; x < mapa.ancho; ++x) {
      const size_t i =
          static_cast<size_t>(y) * static_cast<size_t>(mapa.ancho) + static_cast<size_t>(x);
      suelo.Set(x, y, mapa.muro[i] == kMuro ? kMuro : kSuelo);
      deco.Set(x, y, mapa.decoracion[i]);
    }
  }

  engine::GameObject& muros = world.CreateObject(kNombres.muros);
  muros.tag = kNombres.etiqueta;
  muros.layer = engine::PhysicsLayers::Index(kNombres.capa);
  for (const engine::GridRect& r : engine::MergeCells(mapa.ancho, mapa.alto, mapa.muro)) {
    const Rectangulo arriba = mapa.Celda(r.x, r.y),
                     abajo = mapa.Celda(r.x + r.w - 1, r.y + r.h - 1);
    const Rectangulo caja{{arriba.minimo.x, abajo.minimo.y}, {abajo.maximo.x, arriba.maximo.y}};
    Caja(muros, caja.Centro(), caja.Tamano());
  }
  Cierre(muros, mapa);

  engine::GameObject* rig = world.FindAny(kNombres.rig);
  engine::CameraRig* r = rig ? rig->Get<engine::CameraRig>() : nullptr;
  if (r && !mapa.Vacio())
    r->SetBounds(mapa.limites.minimo, mapa.limites.maximo);
}

void CrearSueloDePruebas(engine::World& world) {
  CrearSuelo(world, CargarMapa(kNombres.salaDePruebas, false));
}

}  // namespace caza::escenas
