#pragma once
// The round's results on the game-over panel.
#include "platform/core/GameObject.h"
#include "ui/canvas/Lienzo.h"

namespace caza::escenas {

/// The four result rows (enemies, coins, computers, time) in `ventana` from `arriba` down, each a
/// label and its value "ResultadoEnemigos", "ResultadoMonedas", "ResultadoComputadoras" and
/// "ResultadoTiempo", kept by a ResultadosRonda on the canvas. Returns the y just under them.
float CrearResultados(Lienzo& l, engine::GameObject& ventana, float arriba);

}  // namespace caza::escenas
