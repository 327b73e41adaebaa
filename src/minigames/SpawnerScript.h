#pragma once
#include "minigames/Aparicion.h"
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"

namespace caza {

/// The jump mini-game's spawner: one obstacle on its first frame, then one after every random
/// wait, each wait shorter and each obstacle faster than the one before (kCalendarioSalto).
class SpawnerScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<SpawnerScript>& c);

  engine::TemplateRef Obstaculo = nullptr;
  engine::ObjectHandle PuntoSpaw;
  /// Speed added to each new obstacle, world units per second.
  float VelocidadIncremental = 0;
  float VelocidadIncrementalAumento = kCalendarioSalto.aumentoDeVelocidad;
  /// Seconds; the upper bound of the next random wait.
  float VelocidadDeAparicionMaxima = kCalendarioSalto.cotaInicial;

  /// One run of the spawn loop: a wait, then the next obstacle, which starts the next run.
  engine::Routine LoopSpawn();
  /// Makes one obstacle and starts a new run of the loop.
  void Spawn();
  /// Starts one more run of the loop, beside any that is running.
  void Comienza();

 protected:
  void OnFirstFrame() override;
};

}  // namespace caza
