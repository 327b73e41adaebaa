#pragma once
#include <vector>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Ui.h"

namespace caza {

/// Where an element sits in its parent: anchor, offset and size in reference pixels.
struct Lugar {
  engine::UiAnchor ancla = engine::UiAnchor::Centre;
  engine::Vec2 desplazamiento;
  engine::Vec2 tamano;
};

/// Places a group of canvas elements for the canvas's shape: each has a place for canvases at
/// least `anchoMinimo` reference pixels wide and one for narrower ones (a narrow window, a phone
/// held upright), where the controls that sit side by side on a wide screen are stacked. The
/// places are set again only when the shape changes, so a later transform of them holds.
class DisposicionAdaptable : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<DisposicionAdaptable>& c);

  struct Entrada {
    engine::Handle<engine::UiElement> elemento;
    Lugar ancho, estrecho;
  };
  std::vector<Entrada> entradas;
  float anchoMinimo = 1400;

  void Agregar(engine::UiElement& elemento, Lugar ancho, Lugar estrecho);
  /// The canvas is narrower than `anchoMinimo` now.
  bool Estrecho() const;
  /// Sets every element to the place for the canvas's shape now.
  void Aplicar();
  /// The HUD was mirrored left to right (the left-handed layout, told by EspejarHud): the
  /// elements it mirrors, those right under the canvas or under `controles`, take their places
  /// mirrored from now on, until it is mirrored back.
  void Espejado(engine::GameObject* controles);

 protected:
  void OnFrame() override;

 private:
  int aplicado_ = -1;  // -1 none yet, 0 wide, 1 narrow
  bool espejado_ = false;
  engine::ObjectHandle controles_;
};

}  // namespace caza
