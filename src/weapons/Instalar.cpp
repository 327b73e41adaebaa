#include "weapons/Instalar.h"

#include <utility>

#include "platform/core/Registry.h"
#include "weapons/ArmasTabla.h"
#include "weapons/CasillasDeArmas.h"
#include "weapons/EnemyBulletScript.h"
#include "weapons/ExplosionScript.h"
#include "weapons/MarcaObjetivo.h"
#include "weapons/RuedaDeArmasScript.h"
#include "weapons/WeaponsScript.h"

namespace caza {

void InstalarArmas() {
  static bool instalado = false;
  if (std::exchange(instalado, true))
    return;
  // Ammunition lasts as long as the process; this is what a new one starts with.
  for (const ArmaFila& f : kArmas)
    *f.municion = f.ajustes.municionInicial;
  engine::RegisterClass<EnemyBulletScript>("EnemyBulletScript", EnemyBulletScript::Describe);
  engine::RegisterClass<ExplosionScript>("ExplosionScript", ExplosionScript::Describe);
  engine::RegisterClass<RuedaDeArmasScript>("RuedaDeArmasScript", RuedaDeArmasScript::Describe);
  engine::RegisterClass<WeaponsScript>("WeaponsScript", WeaponsScript::Describe);
  engine::RegisterClass<MarcaObjetivo>("MarcaObjetivo", MarcaObjetivo::Describe);
  engine::RegisterClass<CasillasDeArmas>("CasillasDeArmas", CasillasDeArmas::Describe);
}

}  // namespace caza
