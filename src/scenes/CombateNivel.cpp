// What a level adds for combat: the player, the weapon HUD and the two shops that unlock the
// bought weapons and tint the player.
#include "scenes/CombateNivel.h"

#include "shops/Tiendas.h"
#include "ui/hud/HudArmas.h"

namespace caza::escenas {

Jugador CrearCombate(Lienzo& l, engine::Vec2 inicioJugador) {
  engine::UiJoystick& stick = CrearHudArmas(l);
  Jugador jugador = CrearJugador(l.world, inicioJugador, &stick);
  SeguirAlJugador(l.world, jugador.objeto);
  CrearTiendaArmas(l.world);
  CrearTiendaSkins(l.world);
  return jugador;
}

}  // namespace caza::escenas
