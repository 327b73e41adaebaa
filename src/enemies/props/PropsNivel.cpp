// The level props built from marker positions: the barrel spots and their spawner, the start
// points and the player placement, the reset areas, the timed removers and the range display.
#include "enemies/props/PropsNivel.h"

#include <string>

#include "comun/Capas.h"
#include "comun/Piezas.h"
#include "enemies/props/BarrilSpawner.h"
#include "enemies/props/DesactivarObjetoScript.h"
#include "enemies/props/GetObjectsInsideARange.h"
#include "enemies/props/PlayerSpawnerScript.h"
#include "enemies/props/ResetPositionObject.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "player/PlayerPrefab.h"

namespace caza::escenas {
namespace {

using engine::Vec2;

struct Rango {
  float marcador;  ///< Diameter of each marker.
  float linea;     ///< Width of the range line.
  engine::Color colorLinea;
  int32_t orden;
};
constexpr Rango kRango{0.4f, 0.05f, {1, 1, 1, 0.8f}, 8};

struct Aviso {
  const char* imagen;
  int32_t orden;
};
constexpr Aviso kAviso{"exclamation", 3};

engine::GameObject& Marcador(engine::World& world, const std::string& nombre, Vec2 p,
                             engine::GameObject& padre) {
  engine::GameObject& o = world.CreateObject(nombre, &padre);
  o.SetPosition(engine::Vec3{p.x, p.y, 0});
  return o;
}

// Objects named `prefijo` followed by the next free number in this scene.
std::string Siguiente(engine::World& world, const std::string& prefijo) {
  for (int n = 1;; ++n) {
    std::string nombre = prefijo + std::to_string(n);
    if (!world.FindAny(nombre))
      return nombre;
  }
}

}  // namespace

engine::GameObject& ColocarBarriles(engine::World& world, const std::vector<Vec2>& spots) {
  engine::GameObject& o = world.CreateObject("BarrilSpawner");
  auto* spawner = o.Add<BarrilSpawner>();
  spawner->Barril = PlantillaBarril();
  for (size_t i = 0; i < spots.size(); ++i) {
    spawner->BarrilSapawPoints.emplace_back(
        &Marcador(world, "PuntoBarril" + std::to_string(i + 1), spots[i], o));
  }
  return o;
}

engine::GameObject& ColocarJugador(engine::World& world, engine::GameObject& jugador,
                                   const std::vector<Vec2>& starts) {
  engine::GameObject& o = world.CreateObject("PlayerSpawner");
  auto* spawner = o.Add<PlayerSpawnerScript>();
  spawner->Player = &jugador;
  for (size_t i = 0; i < starts.size(); ++i) {
    spawner->SpawnPoints.emplace_back(
        &Marcador(world, "PuntoInicio" + std::to_string(i + 1), starts[i], o));
  }
  return o;
}

engine::GameObject& ZonaDeReset(engine::World& world, engine::Bounds2D area, float DarPosX,
                                float DarPosY, bool NoCambiarX, bool NoCambiarY) {
  engine::GameObject& o = world.CreateObject(Siguiente(world, "ZonaDeReset"));
  o.layer = capas::SoloJugador();
  o.SetPosition(engine::Vec3{area.center.x, area.center.y, 0});
  auto* caja = o.Add<engine::BoxCollider2D>();
  caja->SetSize(area.size);
  caja->SetTrigger(true);
  auto* reset = o.Add<ResetPositionObject>();
  reset->DarPosX = DarPosX;
  reset->DarPosY = DarPosY;
  reset->NoCambiarX = NoCambiarX;
  reset->NoCambiarY = NoCambiarY;
  return o;
}

engine::GameObject& RemovedorTemporal(engine::World& world, Vec2 pos, float Tiempo) {
  engine::GameObject& o = world.CreateObject(Siguiente(world, "RemovedorTemporal"));
  o.SetPosition(engine::Vec3{pos.x, pos.y, 0});
  Dibujo(o, kAviso.imagen, kAviso.orden);
  o.Add<DesactivarObjetoScript>()->Tiempo = Tiempo;
  return o;
}

engine::GameObject& CrearRangoVisible(engine::World& world, engine::GameObject& centro,
                                      float distance, const std::vector<Vec2>& marcadores) {
  engine::GameObject& o = world.CreateObject("RangoVisible");
  auto* linea = o.Add<engine::LineRenderer>();
  linea->color = kRango.colorLinea;
  linea->width = kRango.linea;
  linea->loop = true;
  linea->sortingOrder = kRango.orden;
  auto* rango = o.Add<GetObjectsInsideARange>();
  rango->distance = distance;
  rango->targetObject = &centro;
  rango->lineRenderer = linea;
  for (size_t i = 0; i < marcadores.size(); ++i) {
    engine::GameObject& m = Marcador(world, "Esfera" + std::to_string(i + 1), marcadores[i], o);
    auto* malla = m.Add<engine::Mesh>();
    malla->size = kRango.marcador;
    malla->sortingOrder = kRango.orden;
    rango->allSpheres.emplace_back(&m);
  }
  return o;
}

}  // namespace caza::escenas
