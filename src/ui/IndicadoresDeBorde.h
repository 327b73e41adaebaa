#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/UiElement.h"

namespace caza {

/// Arrows at the screen's edge for what the player cannot see: while no lit computer is on
/// screen, one points to the nearest; a red one stands for each awake enemy coming from off
/// screen. They take no touch, keep clear of the controls and the HUD's texts, stop nothing,
/// and hide while the game is paused or the player is dead.
class IndicadoresDeBorde : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<IndicadoresDeBorde>& c);

  // Scene data: arrow images on the canvas, which this component places and shows.
  engine::ObjectHandle FlechaComputadora;
  std::vector<engine::ObjectHandle> MarcasEnemigos;

  /// Enemy markers on screen now.
  int32_t EnemigosMarcados = 0;

 protected:
  void OnFrame() override;

 private:
  /// Shows `flecha` at the screen's edge on the way from `desde` to `hacia` (screen pixels), or
  /// hides it when no place on that way is clear; true when shown.
  bool Poner(engine::GameObject& flecha, engine::Vec2 desde, engine::Vec2 hacia,
             const std::vector<engine::UiRect>& ocupado, float escala);
};

}  // namespace caza
