#pragma once
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiElement.h"

namespace caza {

/// What a level's round brought, shown on its game-over panel: the enemies defeated, the coins
/// earned, the computers hacked and the time survived. The count runs while the player lives
/// and stands still from the death on, so the panel shows the round as it ended.
class ResultadosRonda : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<ResultadosRonda>& c);

  // Scene data: the panel's value texts.
  engine::Handle<engine::UiText> TextoEnemigos;
  engine::Handle<engine::UiText> TextoMonedas;
  engine::Handle<engine::UiText> TextoComputadoras;
  engine::Handle<engine::UiText> TextoTiempo;

  // The round so far.
  int32_t EnemigosDerrotados = 0;
  int32_t MonedasGanadas = 0;
  int32_t ComputadorasHackeadas = 0;
  float SegundosJugados = 0;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Escribir() const;
  int32_t monedasVistas_ = 0;
  bool terminada_ = false;
};

}  // namespace caza
