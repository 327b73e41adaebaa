/*
 * Passes a shake request to the current CameraShake by raising its flag, if one exists.
 */
#include "comun/Sacudida.h"

#include "comun/AvisoPorEscena.h"
#include "comun/CameraShake.h"

namespace caza {

void PedirSacudida(std::string_view quien) {
  if (CameraShake* shake = Actual(CameraShake::cameraShake, quien, "CameraShake"))
    shake->startShake = true;
}

}  // namespace caza
