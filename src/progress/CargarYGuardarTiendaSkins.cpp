/*
 * Carries the equipped skin and the five bought flags between the skin shop's save file and the
 * class-level fields of EstadoTiendaSkins. The first component created loads them; once that has
 * worked, later ones only set their path and the values in memory stay in charge.
 */
#include "progress/CargarYGuardarTiendaSkins.h"

#include "platform/core/Registry.h"

namespace caza {

void CargarYGuardarTiendaSkins::Describe(engine::ClassBuilder<CargarYGuardarTiendaSkins>& c) {
  c.Field("rutaArchivo", &CargarYGuardarTiendaSkins::rutaArchivo)
      .Field("primeraVezTienda", &CargarYGuardarTiendaSkins::primeraVezTienda)
      .Operation("Cargar", &CargarYGuardarTiendaSkins::Cargar);
}

// A new field has to be added both here and in Cargar: left out here it would not be saved from
// the shop, left out there it would not come back.
CargarYGuardarTiendaSkins::DatosAGuardar::DatosAGuardar(const EstadoTiendaSkins&)
    : SkinShopSaveData{.UltimaSkinSeleccionada = EstadoTiendaSkins::UltimaSkinSeleccionada,
                       .Skin1Comprada = EstadoTiendaSkins::Skin1Comprada,
                       .Skin2Comprada = EstadoTiendaSkins::Skin2Comprada,
                       .Skin3Comprada = EstadoTiendaSkins::Skin3Comprada,
                       .Skin4Comprada = EstadoTiendaSkins::Skin4Comprada,
                       .Skin5Comprada = EstadoTiendaSkins::Skin5Comprada} {}

void CargarYGuardarTiendaSkins::OnCreate() {
  SetRuta(SaveKind::SkinShop);
  if (primeraVezTienda)
    Cargar();
}

void CargarYGuardarTiendaSkins::Cargar() {
  const std::optional<SkinShopSaveData> datos = ReadRecord(DecodeSkinShopSave);
  if (!datos)
    return;
  // No range check here: code that uses this number as an index must check it first.
  EstadoTiendaSkins::UltimaSkinSeleccionada = datos->UltimaSkinSeleccionada;
  EstadoTiendaSkins::Skin1Comprada = datos->Skin1Comprada;
  EstadoTiendaSkins::Skin2Comprada = datos->Skin2Comprada;
  EstadoTiendaSkins::Skin3Comprada = datos->Skin3Comprada;
  EstadoTiendaSkins::Skin4Comprada = datos->Skin4Comprada;
  EstadoTiendaSkins::Skin5Comprada = datos->Skin5Comprada;
  primeraVezTienda = false;
}

void CargarYGuardarTiendaSkins::Guardar(const EstadoTiendaSkins& owner) {
  WriteRecord(EncodeSave(DatosAGuardar(owner)));
}

}  // namespace caza
