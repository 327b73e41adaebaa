#pragma once
#include "minigames/Aparicion.h"
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"

namespace caza {

/// The flip mini-game's spawner: the jump spawner's schedule (kCalendarioVolteo), with each
/// obstacle after the first coming from one of two spawn points, drawn with equal chance.
class Spawner2Script : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<Spawner2Script>& c);

  engine::TemplateRef Obstaculo = nullptr;
  engine::ObjectHandle PuntoSpaw;
  engine::ObjectHandle PuntoSpaw2;
  /// Speed added to each new obstacle, world units per second.
  float VelocidadIncremental = 0;
  /// Seconds; the upper bound of the next random wait.
  float VelocidadDeAparicionMaxima = kCalendarioVolteo.cotaInicial;
  /// The spawn point of the next obstacle of the loop: false PuntoSpaw, true PuntoSpaw2.
  bool ArribaAbajo = false;

  /// One run of the spawn loop: a wait, then the next obstacle, which starts the next run.
  engine::Routine LoopSpawn();
  /// Makes one obstacle at the chosen point, starts a new run and draws the next point.
  void Spawn();
  /// Starts one more run of the loop, beside any that is running.
  void Comienza();
  /// Draws the next spawn point anew.
  void DefinirArribaAbajoRandom();

 protected:
  void OnFirstFrame() override;
};

}  // namespace caza
