/*
 * Carries the weapon shop's five bought flags between its save file and the class-level fields of
 * EstadoTienda. Loading happens in OnCreate while the first-load flag is set; later components
 * only set their path, so purchases made since are not overwritten by older file contents.
 */
#include "progress/CargarYGuardarTienda.h"

#include "platform/core/Registry.h"

namespace caza {

void CargarYGuardarTienda::Describe(engine::ClassBuilder<CargarYGuardarTienda>& c) {
  c.Field("rutaArchivo", &CargarYGuardarTienda::rutaArchivo)
      .Field("primeraVezTienda", &CargarYGuardarTienda::primeraVezTienda)
      .Operation("Cargar", &CargarYGuardarTienda::Cargar);
}

// The parameter only says whose record this is: the flags are static and are read through the
// class.
CargarYGuardarTienda::DatosAGuardar::DatosAGuardar(const EstadoTienda&)
    : WeaponShopSaveData{.Arma1Comprada = EstadoTienda::Arma1Comprada,
                         .Arma2Comprada = EstadoTienda::Arma2Comprada,
                         .Arma3Comprada = EstadoTienda::Arma3Comprada,
                         .Arma4Comprada = EstadoTienda::Arma4Comprada,
                         .Arma5Comprada = EstadoTienda::Arma5Comprada} {}

void CargarYGuardarTienda::OnCreate() {
  SetRuta(SaveKind::WeaponShop);
  if (primeraVezTienda)
    Cargar();
}

void CargarYGuardarTienda::Cargar() {
  // Nothing is assigned until the whole record has decoded, so the flags are never half old and
  // half new.
  const std::optional<WeaponShopSaveData> datos = ReadRecord(DecodeWeaponShopSave);
  if (!datos)
    return;
  EstadoTienda::Arma1Comprada = datos->Arma1Comprada;
  EstadoTienda::Arma2Comprada = datos->Arma2Comprada;
  EstadoTienda::Arma3Comprada = datos->Arma3Comprada;
  EstadoTienda::Arma4Comprada = datos->Arma4Comprada;
  EstadoTienda::Arma5Comprada = datos->Arma5Comprada;
  primeraVezTienda = false;
}

void CargarYGuardarTienda::Guardar(const EstadoTienda& owner) {
  WriteRecord(EncodeSave(DatosAGuardar(owner)));
}

}  // namespace caza
