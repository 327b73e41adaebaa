#include "progress/AvisosDeGuardado.h"

#include "comun/Pantalla.h"
#include "platform/storage/DataDirLock.h"

namespace caza {

void AvisosDeGuardado::CopiaApartada(const std::string& ruta) {
  ++copiasApartadas;
  ultimaCopia = ruta;
}

void AvisosDeGuardado::GuardadoFallido() {
  if (Pantalla* pantalla = PantallaActual())
    pantalla->Avisar(AvisoDePantalla::NoSeGuarda);
}

bool AvisosDeGuardado::PuedeGuardar(std::string& motivo) {
  return engine::DataDirLock::StillHeld(motivo);
}

}  // namespace caza
