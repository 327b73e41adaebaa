/*
 * Spawns obstacles in a self-renewing chain: LoopSpawn waits, makes the game harder and calls
 * Spawn, which creates an obstacle and starts the next LoopSpawn. The speed increment and the wait
 * bound are fields, so they carry over from one run to the next.
 */
#include "minigames/SpawnerScript.h"

#include "minigames/TriggerContadorSalto.h"
#include "platform/core/Registry.h"

namespace caza {
namespace {
constexpr const char* kQuien = "SpawnerScript";
}  // namespace

void SpawnerScript::Describe(engine::ClassBuilder<SpawnerScript>& c) {
  c.Field("Obstaculo", &SpawnerScript::Obstaculo)
      .Field("PuntoSpaw", &SpawnerScript::PuntoSpaw)
      .Field("VelocidadIncremental", &SpawnerScript::VelocidadIncremental)
      .Field("VelocidadIncrementalAumento", &SpawnerScript::VelocidadIncrementalAumento)
      .Field("VelocidadDeAparicionMaxima", &SpawnerScript::VelocidadDeAparicionMaxima)
      .Operation("Spawn", &SpawnerScript::Spawn)
      .Operation("Comienza", &SpawnerScript::Comienza);
}

void SpawnerScript::OnFirstFrame() {
  CrearObstaculo(Obstaculo, PuntoSpaw, VelocidadIncremental, kQuien);
  LoopSpawn();
}

engine::Routine SpawnerScript::LoopSpawn() {
  co_await engine::Wait(SortearEspera(kCalendarioSalto, VelocidadDeAparicionMaxima));
  if (TriggerContadorSalto::MiniJuegoCerrado())
    co_return;  // the player is leaving: the chain ends here
  // Both values change before Spawn, so the new obstacle already gets the higher speed and the
  // wait that Spawn starts already draws from the lower bound.
  VelocidadIncremental += VelocidadIncrementalAumento;
  VelocidadDeAparicionMaxima -= kCalendarioSalto.caidaDeLaCota;
  Spawn();
}

void SpawnerScript::Spawn() {
  CrearObstaculo(Obstaculo, PuntoSpaw, VelocidadIncremental, kQuien);
  LoopSpawn();
}

void SpawnerScript::Comienza() {
  // A second chain shares the same two fields, so each chain's steps also speed up the other.
  LoopSpawn();
}

}  // namespace caza
