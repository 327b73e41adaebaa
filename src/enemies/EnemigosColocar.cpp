// Placing a level's enemies: the health increment first, then the enemies in their order (the
// weapons' list follows it), then the wake-up zones with the enemies each one wakes.
#include <string>

#include "enemies/ActivadorEnemigosZona.h"
#include "enemies/EnemigosInternos.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySaludIncremental.h"
#include "platform/core/Log.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "weapons/WeaponsScript.h"

namespace caza::escenas {
namespace {

// Only these layer pairs meet for the enemies' own triggers.
void SoloCon(int capa, int otra) {
  using engine::PhysicsLayers;
  for (int i = 0; i < PhysicsLayers::kMaxLayers; ++i)
    PhysicsLayers::SetCollides(capa, i, i == otra);
}

void Dormir(engine::GameObject& enemigo) {
  if (auto* ec = enemigo.Get<EnemyController>()) {
    ec->SetEnabled(false);
    ec->PuedeCaminar = false;
  }
  if (auto* agente = enemigo.Get<engine::PathAgent>())
    agente->SetEnabled(false);
}

}  // namespace

void ConfigurarCapasDeEnemigos() {
  using engine::PhysicsLayers;
  const int contacto = PhysicsLayers::Define(kCapaContacto);
  const int zona = PhysicsLayers::Define(kCapaZona);
  const int herida = PhysicsLayers::Define("HurtPlayer");
  SoloCon(contacto, herida);
  SoloCon(zona, PhysicsLayers::Index("Player"));
  // The hurt box is for contact damage alone; the enemy's body is met by the player's own.
  PhysicsLayers::SetCollides(herida, PhysicsLayers::Index("Enemy"), false);
}

engine::GameObject& CrearSaludIncremental(engine::World& world) {
  engine::GameObject& o = world.CreateObject("EnemySaludIncremental");
  o.Add<EnemySaludIncremental>();
  return o;
}

std::vector<engine::GameObject*> ColocarEnemigos(engine::World& world,
                                                 std::span<const LugarDeEnemigo> lugares,
                                                 std::span<const ZonaDeEnemigos> zonas,
                                                 std::shared_ptr<const engine::WalkableGrid> grid) {
  ConfigurarCapasDeEnemigos();
  CrearSaludIncremental(world);
  engine::GameObject* jugador = world.FindAny("Player");
  WeaponsScript* armas = jugador ? jugador->GetInChildren<WeaponsScript>() : nullptr;
  if (!jugador)
    engine::Log::Write(engine::LogLevel::Warn,
                       "ColocarEnemigos: no Player in the scene; the enemies stand still");
  if (!grid)
    engine::Log::Write(engine::LogLevel::Warn,
                       "ColocarEnemigos: no walkable grid; the enemies stand still");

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
    z.layer = engine::PhysicsLayers::Index(kCapaZona);
    z.SetPosition(zonas[i].centro);
    auto* caja = z.Add<engine::BoxCollider2D>();
    caja->SetSize(zonas[i].tamano);
    caja->SetTrigger(true);
    z.Add<ActivadorEnemigosZona>()->Enemigos = porZona[i];
  }
  return enemigos;
}

}  // namespace caza::escenas
