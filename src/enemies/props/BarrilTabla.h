#pragma once
// The barrels' fixed values: the drop and removal delays, the draw of the drop and how many
// barrels a level gets.

namespace caza {

struct Barriles {
  double caida;        ///< Seconds from the hit to the drop.
  double explosion;    ///< Seconds from the drop to the explosion's removal.
  double barril;       ///< Seconds from the drop to the barrel's removal.
  int sorteoDesde;     ///< The drop is drawn as a whole number from here...
  int sorteoHasta;     ///< ...to here, both included;
  int ultimoBotiquin;  ///< up to this it is the medical kit, above it the ammunition box.
  int porNivel;        ///< Barrels the spawner places.
};
inline constexpr Barriles kBarriles{.caida = 0.35,
                                    .explosion = 0.8,
                                    .barril = 0.9,
                                    .sorteoDesde = 1,
                                    .sorteoHasta = 10,
                                    .ultimoBotiquin = 5,
                                    .porNivel = 6};

}  // namespace caza
