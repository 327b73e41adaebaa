#pragma once
// The enemy kinds, one row each and each row whole: first the numbers a designer tunes (health,
// damage, speeds, mass, the coins it leaves), then the wiring: its template's name, its tint
// and its sounds. The template built from a row is in EnemigosPlantillas.cpp; the kinds
// themselves, TipoEnemigo, are what a level places (niveles/Lugares.h).
#include <array>
#include <cstddef>
#include <cstdint>

#include "niveles/Lugares.h"
#include "platform/core/Color.h"

namespace caza::escenas {

/// The numbers of an enemy kind, the ones a designer tunes.
struct EnemigoAjustes {
  float salud;
  int32_t dano;
  float velocidadAlDano;  ///< The first hit's slowdown; later ones rise from it.
  float velocidad;        ///< Agent speed until the first hit.
  float masa;             ///< Kilograms: heavier ones are shoved less by the crowd and the player.
  int monedas;            ///< Coins in the pack.
  int32_t valor;          ///< Each coin's worth.
};

struct EnemigoFila {
  TipoEnemigo tipo;
  EnemigoAjustes ajustes;
  const char* plantilla;  ///< The template's name.
  engine::Color tinte;
  const char* sonidoMuerte;
  /// The first entry is never picked, so it repeats the second.
  std::array<const char*, 3> sonidosHerida;
};

// The guard is quick and frail and barely slowed by a hit; the heavy one is slow, tough, hits
// hard, and a hit nearly stops it.
inline constexpr std::array<EnemigoFila, 2> kEnemigos{{
    {.tipo = TipoEnemigo::Guardia,
     .ajustes = {.salud = 20,
                 .dano = 1,
                 .velocidadAlDano = 1.5f,
                 .velocidad = 2.6f,
                 .masa = 2,
                 .monedas = 3,
                 .valor = 1},
     .plantilla = "EnemigoGuardia",
     .tinte = {1, 1, 1, 1},
     .sonidoMuerte = "death",
     .sonidosHerida = {"enemy_hurt", "enemy_hurt", "enemy_hurt2"}},
    {.tipo = TipoEnemigo::Pesado,
     .ajustes = {.salud = 50,
                 .dano = 3,
                 .velocidadAlDano = 0.6f,
                 .velocidad = 1.5f,
                 .masa = 6,
                 .monedas = 5,
                 .valor = 2},
     .plantilla = "EnemigoPesado",
     .tinte = {1.0f, 0.55f, 0.35f, 1},
     .sonidoMuerte = "death",
     .sonidosHerida = {"enemy_hurt3", "enemy_hurt3", "enemy_hurt2"}},
}};

/// The row of kind `tipo`.
constexpr const EnemigoFila& FilaDeEnemigo(TipoEnemigo tipo) {
  return kEnemigos[static_cast<size_t>(tipo)];
}

// Each row stands at its kind's index.
static_assert(FilaDeEnemigo(TipoEnemigo::Guardia).tipo == TipoEnemigo::Guardia);
static_assert(FilaDeEnemigo(TipoEnemigo::Pesado).tipo == TipoEnemigo::Pesado);

}  // namespace caza::escenas
