#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "progress/EstadoTiendas.h"
#include "progress/SaveComponent.h"
#include "progress/SaveFormat.h"

namespace caza {

/// The skin-shop save file "/datosTiendaSkins.dat": the equipped skin and the bought flags of the
/// skin shop, read once per process and rewritten whole at every save.
class CargarYGuardarTiendaSkins : public SaveComponent {
 public:
  static void Describe(engine::ClassBuilder<CargarYGuardarTiendaSkins>& c);

  /// Set at process start; cleared once the file has loaded (or was found missing). A flag of
  /// its own, apart from the weapon shop's of the same name.
  static inline bool primeraVezTienda = true;

  /// The record written to the file, built from the skin shop's class-level fields.
  struct DatosAGuardar : SkinShopSaveData {
    explicit DatosAGuardar(const EstadoTiendaSkins& owner);
  };

  /// Copies the file's values into the skin shop's fields (the first-run defaults when there is
  /// no file); an unreadable file changes nothing and leaves the first-load flag set. The
  /// equipped skin is taken as stored, even out of range.
  void Cargar();
  /// Writes the skin shop's fields as the whole file; `owner` is the skin shop.
  void Guardar(const EstadoTiendaSkins& owner);

 protected:
  void OnCreate() override;
};

}  // namespace caza
