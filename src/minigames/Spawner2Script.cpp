#include "minigames/Spawner2Script.h"

#include "minigames/TriggerContadorSalto.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"

namespace caza {
namespace {

// The draw of the next spawn point: a whole number from `desde` to `hasta`, both included;
// above `umbral` picks PuntoSpaw2, so each point has an even chance.
struct SorteoDePunto {
  int desde;
  int hasta;
  int umbral;
};
constexpr SorteoDePunto kSorteo{1, 10, 5};

constexpr const char* kQuien = "Spawner2Script";

}  // namespace

void Spawner2Script::Describe(engine::ClassBuilder<Spawner2Script>& c) {
  c.Field("Obstaculo", &Spawner2Script::Obstaculo)
      .Field("PuntoSpaw", &Spawner2Script::PuntoSpaw)
      .Field("PuntoSpaw2", &Spawner2Script::PuntoSpaw2)
      .Field("VelocidadIncremental", &Spawner2Script::VelocidadIncremental)
      .Field("VelocidadDeAparicionMaxima", &Spawner2Script::VelocidadDeAparicionMaxima)
      .Field("ArribaAbajo", &Spawner2Script::ArribaAbajo)
      .Operation("Spawn", &Spawner2Script::Spawn)
      .Operation("Comienza", &Spawner2Script::Comienza)
      .Operation("DefinirArribaAbajoRandom", &Spawner2Script::DefinirArribaAbajoRandom);
}

// The first obstacle always comes from PuntoSpaw, whatever ArribaAbajo holds.
void Spawner2Script::OnFirstFrame() {
  CrearObstaculo(Obstaculo, PuntoSpaw, VelocidadIncremental, kQuien);
  LoopSpawn();
}

engine::Routine Spawner2Script::LoopSpawn() {
  co_await engine::Wait(SortearEspera(kCalendarioVolteo, VelocidadDeAparicionMaxima));
  if (TriggerContadorSalto::MiniJuegoCerrado())
    co_return;  // the player is leaving: the chain ends here
  VelocidadIncremental += kCalendarioVolteo.aumentoDeVelocidad;
  VelocidadDeAparicionMaxima -= kCalendarioVolteo.caidaDeLaCota;
  Spawn();
}

void Spawner2Script::Spawn() {
  CrearObstaculo(Obstaculo, ArribaAbajo ? PuntoSpaw2 : PuntoSpaw, VelocidadIncremental, kQuien);
  LoopSpawn();
  DefinirArribaAbajoRandom();
}

void Spawner2Script::Comienza() {
  LoopSpawn();
}

void Spawner2Script::DefinirArribaAbajoRandom() {
  ArribaAbajo = engine::Random::Range(kSorteo.desde, kSorteo.hasta + 1) > kSorteo.umbral;
}

}  // namespace caza
