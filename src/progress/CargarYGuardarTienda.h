#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "progress/EstadoTiendas.h"
#include "progress/SaveComponent.h"
#include "progress/SaveFormat.h"

namespace caza {

/// The weapon-shop save file "/datosTienda.dat": the weapon shop's bought flags, read once per
/// process and rewritten whole at every save.
class CargarYGuardarTienda : public SaveComponent {
 public:
  static void Describe(engine::ClassBuilder<CargarYGuardarTienda>& c);

  /// Set at process start; cleared once the file has loaded (or was found missing).
  static inline bool primeraVezTienda = true;

  /// The record written to the file, built from the weapon shop's class-level fields.
  struct DatosAGuardar : WeaponShopSaveData {
    explicit DatosAGuardar(const EstadoTienda& owner);
  };

  /// Copies the file's values into the weapon shop's flags (the first-run defaults when there is
  /// no file); an unreadable file changes nothing and leaves the first-load flag set.
  void Cargar();
  /// Writes the weapon shop's flags as the whole file; `owner` is the weapon shop.
  void Guardar(const EstadoTienda& owner);

 protected:
  void OnCreate() override;
};

}  // namespace caza
