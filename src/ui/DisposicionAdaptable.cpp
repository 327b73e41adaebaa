#include "ui/DisposicionAdaptable.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace caza {

void DisposicionAdaptable::Describe(engine::ClassBuilder<DisposicionAdaptable>& c) {
  c.Field("anchoMinimo", &DisposicionAdaptable::anchoMinimo);
}

void DisposicionAdaptable::Agregar(engine::UiElement& elemento, Lugar ancho, Lugar estrecho) {
  entradas.push_back({&elemento, ancho, estrecho});
  aplicado_ = -1;
  Aplicar();
}

bool DisposicionAdaptable::Estrecho() const {
  const engine::Canvas* canvas = Object().GetInParent<engine::Canvas>();
  if (!canvas)
    return false;
  const engine::Vec2 pantalla = GetWorld().GetService<engine::Ui>().ScreenSize();
  return canvas->AreaFor(pantalla).w < anchoMinimo;
}

void DisposicionAdaptable::Aplicar() {
  const bool estrecho = Estrecho();
  aplicado_ = estrecho ? 1 : 0;
  for (const Entrada& e : entradas) {
    if (engine::UiElement* el = e.elemento.Get()) {
      const Lugar& l = estrecho ? e.estrecho : e.ancho;
      el->Place(l.ancla, l.desplazamiento, l.tamano);
    }
  }
}

void DisposicionAdaptable::OnFrame() {
  if (aplicado_ != (Estrecho() ? 1 : 0))
    Aplicar();
}

}  // namespace caza
