#pragma once
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"

namespace caza {

/// A coin of an enemy's pack, until the pickups bring theirs: the player's touch pays `Cantidad`
/// through the game manager, plays `CoinSound` and removes the coin.
class MonedaSencilla : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<MonedaSencilla>& c);

  int32_t Cantidad = 0;
  engine::TemplateRef CoinSound = nullptr;

 protected:
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace caza
