#pragma once
#include <cstdint>
#include <string_view>

#include "ui/CanvasScript.h"

namespace caza {

/// Shows `valor` as plain decimal digits in the text `campo` (named `nombre`) of the current
/// canvas. Without a canvas, or with the text missing, one debug line per scene names `quien`.
void MostrarEnCanvas(engine::Handle<engine::UiText> CanvasScript::*campo, std::string_view nombre,
                     int32_t valor, std::string_view quien);

/// The object `campo` of the current canvas, or null (one debug line per scene naming `quien`).
engine::GameObject* ObjetoDelCanvas(engine::ObjectHandle CanvasScript::*campo,
                                    std::string_view nombre, std::string_view quien);

}  // namespace caza
