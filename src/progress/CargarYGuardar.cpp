#include "progress/CargarYGuardar.h"

#include "platform/core/Registry.h"
#include "progress/AvisosDeGuardado.h"
#include "progress/GameManager.h"

namespace caza {
void CargarYGuardar::Describe(engine::ClassBuilder<CargarYGuardar>& c) {
  c.Field("rutaArchivo", &CargarYGuardar::rutaArchivo)
      .Field("primeraVez", &CargarYGuardar::primeraVez)
      .Field("copiasApartadas", &AvisosDeGuardado::copiasApartadas)
      .Field("ultimaCopia", &AvisosDeGuardado::ultimaCopia)
      .Operation("Cargar", &CargarYGuardar::Cargar);
}

CargarYGuardar::DatosAGuardar::DatosAGuardar(const GameManager&)
    : MainSaveData{.Monedas = GameManager::Monedas,
                   .AnunciosEliminadosComprado = GameManager::AnunciosEliminadosComprado,
                   .ComputadorasHackeadasTotales = GameManager::ComputadorasHackeadasTotales} {}

void CargarYGuardar::OnCreate() {
  // The path comes first because Cargar reads from it, and Guardar needs it even when no load
  // happens.
  SetRuta(SaveKind::Main);
  if (primeraVez)
    Cargar();
}

void CargarYGuardar::Cargar() {
  const std::optional<MainSaveData> datos = ReadRecord(DecodeMainSave);
  if (!datos)
    return;
  GameManager::Monedas = datos->Monedas;
  GameManager::AnunciosEliminadosComprado = datos->AnunciosEliminadosComprado;
  GameManager::ComputadorasHackeadasTotales = datos->ComputadorasHackeadasTotales;
  // Reached only with a decoded record, so after a failed read the next component created tries
  // again.
  primeraVez = false;
}

void CargarYGuardar::Guardar(GameManager& owner) {
  WriteRecord(EncodeSave(DatosAGuardar(owner)));
}

}  // namespace caza
