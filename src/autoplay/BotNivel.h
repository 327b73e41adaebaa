#pragma once
#include <cstdint>
#include <set>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace caza::autoplay {

class Autopiloto;

/// The bot in a level: hunts the enemies, fires while something to hit is in reach and uses the
/// knife up close, changes to a weapon that still has ammunition, collects what lies about,
/// hacks the lit computers, pauses now and then, plays again or goes back to the menu.
class BotNivel : public engine::Component {
 public:
  engine::Routine Jugar();

 protected:
  void OnFirstFrame() override;

 private:
  /// One look at the screen and what the fingers do about it.
  void Decidir(Autopiloto& bot);
  /// The panels that stop the play: game over, the computer screen, the pause panel. True when
  /// one of them took this decision.
  bool Paneles(Autopiloto& bot);
  void Armas(Autopiloto& bot);
  /// Where to walk and whether to fire, from what the scene holds around the player.
  void Moverse(Autopiloto& bot, engine::Vec2 jugador);
  /// The push that gets the player toward `meta`, around walls and out of corners.
  engine::Vec2 Rumbo(Autopiloto& bot, engine::Vec2 jugador, engine::Vec2 meta);
  /// The next point on the way from `jugador` to `meta`.
  engine::Vec2 Camino(engine::Vec2 jugador, engine::Vec2 meta);

  double ahora_ = 0;  // unscaled seconds since the scene began, as the bot's routine saw them
  double irseA_ = 0;  // when to leave for the menu through the pause panel
  double pausaA_ = 0;
  double finDePausa_ = -1;  // a pause of the bot's own is on until then
  bool saliendo_ = false;
  double gameOverDesde_ = -1;
  // Walking: where the player stood last, since when, and a side step out of a corner.
  engine::Vec2 ultimaPosicion_;
  double quietoDesde_ = 0;
  engine::Vec2 desvio_;
  double finDeDesvio_ = 0;
  engine::Vec2 paseo_;
  bool conPaseo_ = false;
  double cuchilloA_ = 0;
  int32_t municion_ = -1;
  std::set<int32_t> sinMunicion_;                // weapons found empty since the last refill
  std::set<const engine::GameObject*> muertos_;  // the enemies already counted as kills
};

}  // namespace caza::autoplay
