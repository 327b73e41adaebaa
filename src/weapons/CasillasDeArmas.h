#pragma once
#include <array>
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiElement.h"
#include "weapons/ArmasTabla.h"

namespace caza {

/// What the weapon wheel's slots show beside the wheel's own buttons: a weapon without
/// ammunition greys its icon and shows "0" in a warning colour, and a tap or key on a locked
/// slot shakes its padlock. Both are looks only: nothing plays, nothing is selected.
class CasillasDeArmas : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<CasillasDeArmas>& c);

  static constexpr size_t kCasillas = kNumeroDeArmas;
  // Scene data, by weapon number minus one: each slot's icon, its "0" and its padlock (none for
  // a weapon that is never locked).
  std::array<engine::Handle<engine::UiImage>, kCasillas> Iconos;
  std::array<engine::Handle<engine::UiText>, kCasillas> Vacias;
  std::array<engine::Handle<engine::UiImage>, kCasillas> Candados;
  int32_t Sacudidas = 0;  ///< Padlock shakes started so far.

  /// True when weapon `numero` (1 to 5) shows empty this frame.
  bool Vacia(int32_t numero) const;
  /// Shakes the padlock of weapon `numero`; a number without a padlock does nothing.
  void SacudirCandado(int32_t numero);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  engine::Routine Sacudir(size_t indice);
  std::array<engine::Color, kCasillas> colorIcono_{};
  std::array<float, kCasillas> reposo_{};  // each padlock's x at rest
  std::array<bool, kCasillas> vacia_{};
};

}  // namespace caza
