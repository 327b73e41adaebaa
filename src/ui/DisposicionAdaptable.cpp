#include "ui/DisposicionAdaptable.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "ui/EspejoHud.h"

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

void DisposicionAdaptable::Espejado(engine::GameObject* controles) {
  espejado_ = !espejado_;
  controles_ = controles;
}

// A mirrored HUD stays mirrored in its new places, so the left-handed layout holds across a
// change of shape.
void DisposicionAdaptable::Aplicar() {
  const bool estrecho = Estrecho();
  aplicado_ = estrecho ? 1 : 0;
  for (const Entrada& e : entradas) {
    engine::UiElement* el = e.elemento.Get();
    if (!el)
      continue;
    const Lugar& l = estrecho ? e.estrecho : e.ancho;
    el->Place(l.ancla, l.desplazamiento, l.tamano);
    const engine::GameObject* padre = el->Object().Parent();
    if (!espejado_ || !padre || (padre != &Object() && padre != controles_.Get()))
      continue;
    // Placing leaves a text's alignment as the mirror turned it; only the place turns again.
    auto* texto = dynamic_cast<engine::UiText*>(el);
    const engine::UiAlign alineado = texto ? texto->align : engine::UiAlign::Centre;
    EspejarHorizontal(*el);
    if (texto)
      texto->align = alineado;
  }
}

void DisposicionAdaptable::OnFrame() {
  if (aplicado_ != (Estrecho() ? 1 : 0))
    Aplicar();
}

}  // namespace caza
