#pragma once
// How the mini-games' spawners pace their obstacles, and the copy of an obstacle they all make.
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Template.h"

namespace engine {
class GameObject;
}

namespace caza {

/// One spawner's schedule: the n-th obstacle (n >= 2) waits a time drawn from
/// [esperaMinima, cotaInicial - caidaDeLaCota * (n - 2)] and travels aumentoDeVelocidad * (n - 1)
/// faster than its template; once the bound sinks below the minimum the draw runs between them.
struct CalendarioDeAparicion {
  float esperaMinima;        ///< Seconds; the fixed end of the random wait.
  float cotaInicial;         ///< Seconds; the class default of VelocidadDeAparicionMaxima.
  float caidaDeLaCota;       ///< Seconds the bound falls after each wait; it has no floor.
  float aumentoDeVelocidad;  ///< World units per second added before each obstacle after the first.
};

/// The jump spawner (SpawnerScript; its step is the class default of VelocidadIncrementalAumento).
inline constexpr CalendarioDeAparicion kCalendarioSalto{
    .esperaMinima = 1.5f, .cotaInicial = 2.9f, .caidaDeLaCota = 0.07f, .aumentoDeVelocidad = 0.5f};
/// The flip spawner (Spawner2Script; its step is fixed).
inline constexpr CalendarioDeAparicion kCalendarioVolteo{
    .esperaMinima = 1.5f, .cotaInicial = 2.9f, .caidaDeLaCota = 0.07f, .aumentoDeVelocidad = 0.5f};

/// The wait before the next obstacle: uniform between the schedule's minimum and `cota`, both
/// included, whichever is larger. Zero or less ends at the next frame.
float SortearEspera(const CalendarioDeAparicion& calendario, float cota);

/// A copy of `obstaculo` at the world position of `punto`, unrotated, with `velocidadExtra` added
/// to its PinchoScript's Velocidad. Null, with one debug line per scene naming `quien`, when the
/// template or the point is missing; a copy without a PinchoScript is kept and logged.
engine::GameObject* CrearObstaculo(engine::TemplateRef obstaculo, const engine::ObjectHandle& punto,
                                   float velocidadExtra, std::string_view quien);

}  // namespace caza
