#pragma once
// The class-level fields of the two shops. The shops own them (TiendaScript and
// TiendaSkinsScript derive from these, so `TiendaScript::Arma2Comprada` is the shop's own field),
// but they are declared here, below the shops, so that the save components can copy them by name
// without knowing the shops. Zero and false until a save component loads its file.
#include <cstdint>

namespace caza {

/// The weapon shop's bought flags, weapon 1 (revolver) to 5 (machine gun).
struct EstadoTienda {
  static inline bool Arma1Comprada = false;
  static inline bool Arma2Comprada = false;
  static inline bool Arma3Comprada = false;
  static inline bool Arma4Comprada = false;
  static inline bool Arma5Comprada = false;
};

/// The skin shop's equipped skin (1 to 5) and bought flags.
struct EstadoTiendaSkins {
  static inline int32_t UltimaSkinSeleccionada = 0;
  static inline bool Skin1Comprada = false;
  static inline bool Skin2Comprada = false;
  static inline bool Skin3Comprada = false;
  static inline bool Skin4Comprada = false;
  static inline bool Skin5Comprada = false;
};

}  // namespace caza
