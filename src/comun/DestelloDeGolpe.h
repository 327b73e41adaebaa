#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace caza {

/// The cue of a hit on whatever takes damage: its sprites flash white for a moment and, for a
/// thing with no hurt sound of its own, a hit sound plays. It answers the damage messages beside
/// the component that takes them, so the damage rules themselves stay as they are.
class DestelloDeGolpe : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<DestelloDeGolpe>& c);

  /// The sprites that flash (scene data); none set: the object's own sprite.
  std::vector<engine::Handle<engine::Sprite>> Sprites;
  /// Played at each hit when set (scene data); left unset where a hurt sound already plays.
  engine::TemplateRef SonidoGolpe = nullptr;
  int32_t Golpes = 0;  ///< Hits shown so far.

  /// Receivers of the damage messages; both only show the hit.
  void DanoEnemy(float Dano);
  void DanoPlayer(int32_t Dano);
  /// Flashes the sprites and plays the hit sound; a new hit restarts the flash.
  void Destellar();

 private:
  engine::Routine Apagar();
  void Fijar(float fuerza);
};

}  // namespace caza
