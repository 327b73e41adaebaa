#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace caza::autoplay {

class Autopiloto;

/// The bot in the menu: now and then watches a rewarded advert, buys in the weapon shop or the
/// colour shop what the balance on screen affords, then presses play.
class BotMenu : public engine::Component {
 public:
  engine::Routine Jugar();

 protected:
  void OnFirstFrame() override;

 private:
  /// The balance the menu shows, or -1 when it shows none.
  int32_t Monedas() const;
  /// The price on a shown price label named `nombre`, or -1 when it is not shown.
  int32_t Precio(std::string_view nombre) const;
  /// An affordable weapon not yet bought, from the open weapon shop; 0 when none.
  int32_t ArmaAlAlcance(Autopiloto& bot) const;
  /// A colour to buy (affordable) or to wear (owned), from the open colour shop; 0 when none.
  int32_t SkinAlAlcance(Autopiloto& bot) const;
};

}  // namespace caza::autoplay
