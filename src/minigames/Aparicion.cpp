/*
 * Holds the two steps a spawner repeats: drawing a wait and placing an obstacle. Neither keeps
 * state between calls, so the caller passes in the current bound and extra speed each time.
 */
#include "minigames/Aparicion.h"

#include <string>

#include "comun/AvisoPorEscena.h"
#include "minigames/PinchoScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace caza {

float SortearEspera(const CalendarioDeAparicion& calendario, float cota) {
  // With a minimum of 1.5, a first bound of 2.9 and a fall of 0.07, the two ends meet after 20
  // falls; beyond that the bound is the lower end.
  return engine::Random::Range(calendario.esperaMinima, cota);
}

engine::GameObject* CrearObstaculo(engine::TemplateRef obstaculo, const engine::ObjectHandle& punto,
                                   float velocidadExtra, std::string_view quien) {
  const engine::GameObject* donde = punto.Get();
  if (!obstaculo || !donde) {
    AvisoPorEscena(std::string(quien) +
                   (obstaculo ? ": no spawn point" : ": no obstacle template") +
                   "; no obstacle made");
    return nullptr;
  }
  engine::GameObject* copia = engine::World::Current().Instantiate(obstaculo, donde->Position());
  if (!copia)
    return nullptr;
  if (PinchoScript* pincho = copia->Get<PinchoScript>()) {
    // Added to the copy, so increases do not pile up: a template speed of 4 gives 4.5 with 0.5
    // extra and 5 with 1.
    pincho->Velocidad += velocidadExtra;
  } else {
    AvisoPorEscena(std::string(quien) + ": obstacle " + copia->name +
                   " has no PinchoScript; its speed is left alone");
  }
  return copia;
}

}  // namespace caza
