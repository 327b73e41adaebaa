#pragma once
// The five weapons: their numbers, the fields that hold their parts, and their fixed values.
#include <array>
#include <cstdint>

#include "weapons/WeaponsScript.h"

namespace caza {

struct ArmaFila {
  int32_t numero;
  const char* arma;       ///< Name of the weapon object and of its field.
  const char* firePoint;  ///< Name of the fire point and of its field.
  const char* plantilla;  ///< Name of the projectile template and of its field.
  const char* municionNombre;
  engine::ObjectHandle WeaponsScript::*objeto;
  engine::ObjectHandle WeaponsScript::*puntoDeDisparo;
  engine::TemplateRef WeaponsScript::*proyectil;
  int32_t* municion;
  int32_t municionInicial;
  int32_t recargaPorCaja;  ///< Added by one ammunition box.
  float intervalo;         ///< Seconds between shots.
};

inline constexpr std::array<ArmaFila, 5> kArmas{{
    {1, "Revolver", "RevolverFirePoint", "BulletRevolver", "MunicionRevolver",
     &WeaponsScript::Revolver, &WeaponsScript::RevolverFirePoint, &WeaponsScript::BulletRevolver,
     &WeaponsScript::MunicionRevolver, 300, 10, 0.25f},
    {2, "Escopeta", "EscopetaFirePoint", "BulletEscopeta", "MunicionEscopeta",
     &WeaponsScript::Escopeta, &WeaponsScript::EscopetaFirePoint, &WeaponsScript::BulletEscopeta,
     &WeaponsScript::MunicionEscopeta, 150, 10, 0.4f},
    {3, "Bazooka", "BazookaFirePoint", "BulletBazooka", "MunicionBazooka", &WeaponsScript::Bazooka,
     &WeaponsScript::BazookaFirePoint, &WeaponsScript::BulletBazooka,
     &WeaponsScript::MunicionBazooka, 50, 5, 0.7f},
    {4, "GrenadeLuncher", "GrenadeLuncherFirePoint", "BulletGrenadeLuncher",
     "MunicionGrenadeLuncher", &WeaponsScript::GrenadeLuncher,
     &WeaponsScript::GrenadeLuncherFirePoint, &WeaponsScript::BulletGrenadeLuncher,
     &WeaponsScript::MunicionGrenadeLuncher, 50, 5, 0.7f},
    {5, "Machinegun", "MachinegunFirePoint", "BulletMachinegun", "MunicionMachinegun",
     &WeaponsScript::Machinegun, &WeaponsScript::MachinegunFirePoint,
     &WeaponsScript::BulletMachinegun, &WeaponsScript::MunicionMachinegun, 500, 50, 0.1f},
}};

/// The weapon that fires again while the button is held (burst mode).
inline constexpr int32_t kArmaDeRafaga = 5;

/// The row of weapon `numero`, or null for a number outside 1 to 5.
inline const ArmaFila* FilaDeArma(int32_t numero) {
  for (const ArmaFila& f : kArmas) {
    if (f.numero == numero)
      return &f;
  }
  return nullptr;
}

}  // namespace caza
