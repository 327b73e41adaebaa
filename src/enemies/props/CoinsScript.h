#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace caza {

/// A coin: bursts up and to one side on its first frame, hangs still 0.3 s later, and adds
/// `Cantidad` to the coin total when the player touches it, also during its flight.
class CoinsScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<CoinsScript>& c);

  int32_t Cantidad = 0;  ///< Coins it is worth (scene data).
  // Drawn at creation; scene values are overwritten.
  float NumeroDandom = 0;  ///< 1 to 5 flies left, 6 to 10 right.
  float FuerzaUp = 0;
  float FuerzaDireccion = 0;
  engine::TemplateRef CoinSound = nullptr;

  /// Starts the routine that makes the body static after the flight.
  engine::Routine ActivarColiciones();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTriggerBegin(engine::Collider& other) override;

 private:
  engine::Handle<engine::Rigidbody2D> rb_;
};

}  // namespace caza
