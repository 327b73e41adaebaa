#pragma once
// What the player is told about the save files: a copy of an unreadable one set aside (the menu
// says so once), a save that could not be written (the HUD says so). Notices only: nothing here
// changes a saved value.
#include <cstdint>
#include <string>

namespace caza {

struct AvisosDeGuardado {
  /// Copies of unreadable save files (or what stood in their place) set aside in this process.
  static inline int32_t copiasApartadas = 0;
  /// Where the last one went.
  static inline std::string ultimaCopia;

  /// A new copy was kept at `ruta`.
  static void CopiaApartada(const std::string& ruta);
  /// A save was not written: the current canvas shows its notice, if it has one.
  static void GuardadoFallido();
  /// Whether a save may be written now; false, with the reason, once this process has lost the
  /// data directory's lock (another copy of the game may be writing there).
  static bool PuedeGuardar(std::string& motivo);
};

}  // namespace caza
