/*
 * Starts a shake by raising a flag on the current camera shake, if there is one.
 */
#include "weapons/Sacudida.h"

#include "weapons/AvisoPorEscena.h"
#include "weapons/CameraShake.h"

namespace caza {

void PedirSacudida(std::string_view quien) {
  if (CameraShake* shake = Actual(CameraShake::cameraShake, quien, "CameraShake"))
    shake->startShake = true;
}

}  // namespace caza
