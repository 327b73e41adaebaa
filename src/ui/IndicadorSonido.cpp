/*
 * Keeps a sound button's icon and label in step with the shared flag CanvasScript::Silenciar by
 * reading it every frame, so no one has to notify it of a change.
 */
#include "ui/IndicadorSonido.h"

#include "ui/CanvasScript.h"

namespace caza {
namespace {

struct Aspecto {
  const char* icono;
  const char* texto;
};
constexpr Aspecto kConSonido{"icon_sound/on", "Sonido: sí"};
constexpr Aspecto kSilenciado{"icon_sound/muted", "Sonido: no"};

}  // namespace

void IndicadorSonido::Describe(engine::ClassBuilder<IndicadorSonido>& c) {
  c.Field("boton", &IndicadorSonido::boton).Field("etiqueta", &IndicadorSonido::etiqueta);
}

void IndicadorSonido::OnCreate() {
  // A button already assigned is kept; the object's own is only the fallback.
  if (!boton)
    boton = Object().Get<engine::UiButton>();
}

void IndicadorSonido::OnFrame() {
  const Aspecto& aspecto = CanvasScript::Silenciar ? kSilenciado : kConSonido;
  if (engine::UiButton* b = boton.Get())
    b->image = aspecto.icono;
  if (engine::UiText* t = etiqueta.Get())
    t->text = aspecto.texto;
}

}  // namespace caza
