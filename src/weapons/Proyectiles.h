#pragma once
// The four kinds of projectile and how each reacts when it meets an enemy or the ground.
#include <array>

namespace caza {

enum class TipoProyectil { Bala, Escopeta, Cohete, Granada };

/// What a projectile does on contact, in this order: a grenade sticks to what it met and lights
/// its fuse; otherwise it may hurt an enemy, stop with its "Choca" clip, shake the camera with
/// an explosion, and end its shell's pellets with theirs.
struct Reaccion {
  bool sePega;      ///< Stops, rides along with what it met, explodes after its fuse.
  bool dana;        ///< Sends "DanoEnemy" with its damage.
  bool choca;       ///< Stops, switches its collider off and plays "Choca".
  bool explota;     ///< Shakes the camera and plays the explosion sound.
  bool perdigones;  ///< Ends the shell's routine and plays "Choca" on its pellets.
};

struct ReaccionesDeProyectil {
  TipoProyectil tipo;
  Reaccion alEnemigo;
  Reaccion alSuelo;
};

inline constexpr std::array<ReaccionesDeProyectil, 4> kReacciones{{
    {.tipo = TipoProyectil::Bala,
     .alEnemigo =
         {.sePega = false, .dana = true, .choca = true, .explota = false, .perdigones = false},
     .alSuelo =
         {.sePega = false, .dana = false, .choca = true, .explota = false, .perdigones = false}},
    {.tipo = TipoProyectil::Escopeta,
     .alEnemigo =
         {.sePega = false, .dana = true, .choca = true, .explota = false, .perdigones = true},
     .alSuelo =
         {.sePega = false, .dana = false, .choca = true, .explota = false, .perdigones = true}},
    // A rocket's damage comes from its explosion zone, not from the hit itself.
    {.tipo = TipoProyectil::Cohete,
     .alEnemigo =
         {.sePega = false, .dana = false, .choca = true, .explota = true, .perdigones = false},
     .alSuelo =
         {.sePega = false, .dana = false, .choca = true, .explota = true, .perdigones = false}},
    {.tipo = TipoProyectil::Granada,
     .alEnemigo =
         {.sePega = true, .dana = false, .choca = false, .explota = false, .perdigones = false},
     .alSuelo =
         {.sePega = true, .dana = false, .choca = false, .explota = false, .perdigones = false}},
}};

/// The reactions of projectiles of kind `tipo`.
constexpr const ReaccionesDeProyectil& ReaccionesDe(TipoProyectil tipo) {
  for (const ReaccionesDeProyectil& r : kReacciones) {
    if (r.tipo == tipo)
      return r;
  }
  return kReacciones[0];
}

}  // namespace caza
