#include "comun/Capas.h"

#include "platform/physics/PhysicsLayers.h"

namespace caza::capas {
namespace {

using engine::PhysicsLayers;

// Only these layer pairs meet for `capa`.
void SoloCon(int capa, int otra) {
  for (int i = 0; i < PhysicsLayers::kMaxLayers; ++i)
    PhysicsLayers::SetCollides(capa, i, i == otra);
}

}  // namespace

void ConfigurarCombate() {
  const int herida = PhysicsLayers::Define(kHurtPlayer);
  const int jugador = PhysicsLayers::Index(kPlayer);
  const int proyectil = PhysicsLayers::Index(kProjectile);
  PhysicsLayers::SetCollides(proyectil, jugador, false);
  PhysicsLayers::SetCollides(proyectil, proyectil, false);
  PhysicsLayers::SetCollides(proyectil, herida, false);
  for (const char* otra : {kDefault, kGround, kPlayer, kHurtPlayer}) {
    PhysicsLayers::SetCollides(herida, PhysicsLayers::Index(otra), false);
  }
  const int soloJugador = PhysicsLayers::Define(kPlayerOnly);
  SoloCon(soloJugador, jugador);
}

int SoloJugador() {
  if (PhysicsLayers::Index(kPlayerOnly) < 0)
    ConfigurarCombate();
  return PhysicsLayers::Index(kPlayerOnly);
}

void ConfigurarEnemigos() {
  const int contacto = PhysicsLayers::Define(kContactoEnemigo);
  const int zona = PhysicsLayers::Define(kZonaEnemigos);
  const int herida = PhysicsLayers::Define(kHurtPlayer);
  SoloCon(contacto, herida);
  SoloCon(zona, PhysicsLayers::Index(kPlayer));
  // The hurt box is for contact damage alone; the enemy's body is met by the player's own.
  PhysicsLayers::SetCollides(herida, PhysicsLayers::Index(kEnemy), false);
}

}  // namespace caza::capas
