#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace caza::autoplay {

class Autopiloto;

/// The bot in a mini-game: jumps when a spike comes, flips away from a saw on its floor, steers
/// out of a saw's lane; now and then it misses one and loses. At the end it counts the win or
/// the loss and leaves by one of the panel's controls.
class BotMiniJuego : public engine::Component {
 public:
  engine::Routine Jugar();

 protected:
  void OnFirstFrame() override;

 private:
  /// One look at the obstacles, every frame while the mini-game runs.
  void Esquivar(Autopiloto& bot);
  /// The nearest obstacle still to come at the player, with the seconds it takes to arrive;
  /// with `carril`, only those in the lane at that height.
  engine::GameObject* Proximo(engine::Vec2 jugador, float& segundos, const float* carril) const;
  /// Whether the bot reacts to this obstacle: drawn once per obstacle.
  bool Atento(Autopiloto& bot, engine::GameObject& obstaculo);

  engine::ObjectHandle visto_;  // the last obstacle the bot made up its mind about
  bool atento_ = true;
  double esperaHasta_ = 0;  // no new press before then, unscaled seconds
};

}  // namespace caza::autoplay
