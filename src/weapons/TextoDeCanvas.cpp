/*
 * Reaches the current canvas's fields through pointers to members, so one function serves
 * whichever text or object the caller picks. Both functions stop early without a canvas and report
 * an empty field by the name passed in.
 */
#include "weapons/TextoDeCanvas.h"

#include <string>

#include "comun/AvisoPorEscena.h"

namespace caza {

void MostrarEnCanvas(engine::Handle<engine::UiText> CanvasScript::*campo, std::string_view nombre,
                     int32_t valor, std::string_view quien) {
  CanvasScript* canvas = Actual(CanvasScript::canvasScript, quien, "CanvasScript");
  if (!canvas)
    return;
  engine::UiText* text = (canvas->*campo).Get();
  if (!text) {
    AvisoPorEscena(std::string(quien) + ": the canvas has no " + std::string(nombre));
    return;
  }
  text->text = std::to_string(valor);
}

engine::GameObject* ObjetoDelCanvas(engine::ObjectHandle CanvasScript::*campo,
                                    std::string_view nombre, std::string_view quien) {
  CanvasScript* canvas = Actual(CanvasScript::canvasScript, quien, "CanvasScript");
  if (!canvas)
    return nullptr;
  engine::GameObject* o = (canvas->*campo).Get();
  if (!o)
    AvisoPorEscena(std::string(quien) + ": the canvas has no " + std::string(nombre));
  // Still null after the notice above, so callers must check the result.
  return o;
}

}  // namespace caza
