#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "progress/SaveComponent.h"
#include "progress/SaveFormat.h"

namespace caza {

class GameManager;

/// The main save file "/datos.dat": coins, the advert removal and the motherboards of
/// `GameManager`, read once per process and rewritten whole at every save.
class CargarYGuardar : public SaveComponent {
 public:
  static void Describe(engine::ClassBuilder<CargarYGuardar>& c);

  /// Set at process start; cleared once the file has loaded (or was found missing).
  static inline bool primeraVez = true;

  /// The record written to the file, built from the game manager's class-level fields.
  struct DatosAGuardar : MainSaveData {
    explicit DatosAGuardar(const GameManager& owner);
  };

  /// Copies the file's values into the game manager's class-level fields (the first-run
  /// defaults when there is no file); an unreadable file changes nothing and leaves the
  /// first-load flag set.
  void Cargar();
  /// Writes the game manager's class-level values as the whole file.
  void Guardar(GameManager& owner);

 protected:
  void OnCreate() override;
};

}  // namespace caza
