// Placing a level's enemies: the health increment first, then the enemies in their order (the
// weapons' list follows it), then the wake-up zones with the enemies each one wakes.
#include <string>

#include "comun/Capas.h"
#include "enemies/ActivadorEnemigosZona.h"
#include "enemies/EnemigosInternos.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySaludIncremental.h"
#include "niveles/RejillaDelNivel.h"
#include "platform/core/Log.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "weapons/WeaponsScript.h"

namespace caza::escenas {
namespace {

void Dormir(engine::GameObject& enemigo) {
  if (auto* ec = enemigo.Get<EnemyController>()) {
    ec->SetEnabled(false);
    ec->PuedeCaminar = false;
  }
  if (auto* agente = enemigo.Get<engine::PathAgent>())
    agente->SetEnabled(false);
}

}  // namespace

engine::GameObject& CrearSaludIncremental(engine::World& world) {
  engine::GameObject& o = world.CreateObject("EnemySaludIncremental");
  o.Add<EnemySaludIncremental>();
  return o;
}

std::vector<engine::GameObject*> ColocarEnemigos(engine::World& world,
                                                 std::span<const LugarDeEnemigo> lugares,
                                                 std::span<const ZonaDeDespertar> zonas,
                                                 std::shared_ptr<const engine::WalkableGrid> grid) {
  capas::ConfigurarEnemigos();
  CrearSaludIncremental(world);
  engine::GameObject* jugador = world.FindAny("Player");
  WeaponsScript* armas = jugador ? jugador->GetInChildren<WeaponsScript>() : nullptr;
  if (!jugador)
    engine::Log::Write(engine::LogLevel::Warn,
                       "ColocarEnemigos: no Player in the scene; the enemies stand still");
  if (!grid)
    engine::Log::Write(engine::LogLevel::Warn,
                       "ColocarEnemigos: no walkable grid; the enemies stand still");
  else if (!RejillaDelNivel::De(world))
    RejillaDelNivel::Poner(world, grid);  // what the enemies walk is the level's grid

  std::vector<engine::GameObject*> enemigos;
  std::vector<std::vector<engine::ObjectHandle>> porZona(zonas.size());
  for (const LugarDeEnemigo& lugar : lugares) {
    engine::GameObject* e =
        world.Instantiate(PlantillaDeEnemigo(lugar.tipo), {lugar.posicion.x, lugar.posicion.y, 0});
    if (!e)
      continue;
    e->name = "Enemigo" + std::to_string(enemigos.size() + 1);
    if (auto* agente = e->Get<engine::PathAgent>()) {
      agente->target = jugador;
      agente->grid = grid;
    }
    if (!lugar.despierto)
      Dormir(*e);
    if (lugar.zona >= 0 && static_cast<size_t>(lugar.zona) < zonas.size()) {
      porZona[static_cast<size_t>(lugar.zona)].emplace_back(e);
    } else if (lugar.zona >= 0) {
      engine::Log::Write(engine::LogLevel::Warn, "ColocarEnemigos: " + e->name + " names zone " +
                                                     std::to_string(lugar.zona) + " of " +
                                                     std::to_string(zonas.size()) +
                                                     "; it has no zone");
    }
    if (armas)
      armas->Enemigos.emplace_back(e);
    enemigos.push_back(e);
  }

  for (size_t i = 0; i < zonas.size(); ++i) {
    engine::GameObject& z = world.CreateObject("ZonaEnemigos" + std::to_string(i + 1));
    z.layer = engine::PhysicsLayers::Index(capas::kZonaEnemigos);
    z.SetPosition(zonas[i].area.Centro());
    auto* caja = z.Add<engine::BoxCollider2D>();
    caja->SetSize(zonas[i].area.Tamano());
    caja->SetTrigger(true);
    z.Add<ActivadorEnemigosZona>()->Enemigos = porZona[i];
  }
  return enemigos;
}

}  // namespace caza::escenas
