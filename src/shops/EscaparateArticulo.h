#pragma once
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiElement.h"

namespace caza {

/// How one article of a shop looks while the shop is open: one the balance does not reach shows
/// its price in red and its button greyed, yet still pressable, so a press still gets the shop's
/// refusal sound and the price's blink; a weapon already owned shows its bought label and no buy
/// button. A look only: what a press does is the shop's.
class EscaparateArticulo : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<EscaparateArticulo>& c);

  // Scene data.
  int32_t Numero = 0;    ///< The weapon or skin number, 1 to 5.
  bool DeSkins = false;  ///< A skin of the skin shop, else a weapon of the weapon shop.
  engine::Handle<engine::UiButton> Boton;
  engine::Handle<engine::UiText> TextoPrecio;

  /// The balance reaches the price, or the article is owned.
  bool AlAlcance = true;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Aplicar(bool comprado, bool alcance);
  engine::Color botonPropio_, rotuloPropio_, precioPropio_;
  int aplicado_ = -1;  // the look last applied, or -1 before the first
};

}  // namespace caza
