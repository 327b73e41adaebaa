#pragma once
#include <cstdint>
#include <set>
#include <string>

namespace caza::autoplay {

/// What a bot's run came to, for the closing summary.
struct Resumen {
  uint64_t semilla = 0;
  int32_t escenas = 0;  ///< Scene loads, the first included.
  std::set<std::string> escenasDistintas;
  int32_t niveles = 0;  ///< Level loads.
  int32_t bajas = 0;    ///< Enemies killed.
  int32_t muertes = 0;  ///< Times the game-over panel came up.
  int64_t monedasGanadas = 0;
  int64_t monedasGastadas = 0;
  int32_t placasMadre = 0;  ///< Motherboards won.
  int32_t miniJuegosGanados = 0;
  int32_t miniJuegosPerdidos = 0;
  int32_t anuncios = 0;  ///< Advert cards shown.
  int32_t compras = 0;   ///< Shop buttons that took coins.
  uint64_t fotogramas = 0;
  double fotogramaMasLento = 0;  ///< Wall-clock seconds of the slowest frame.
  double segundosDeJuego = 0;    ///< Unscaled game time played.
  /// Resident memory in megabytes at the first frame, after ten minutes of game time and at
  /// the end; -1 when not reached or not known.
  double memoriaAlEmpezar = -1;
  double memoriaA10Minutos = -1;
  double memoriaAlTerminar = -1;
  double memoriaPico = -1;

  /// Seconds of game time between two memory lines, the first of which is the ten-minute mark.
  static constexpr double kCadaMemoria = 600;

  /// The summary as printed at the end: one "autoplay:" line per figure.
  std::string Texto() const;
  /// The memory figures, in one line.
  std::string Memoria() const;
};

}  // namespace caza::autoplay
