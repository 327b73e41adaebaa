#pragma once
// The pickups' fixed values: the coin's burst and flight, and the delay before a collected box
// or kit goes.

namespace caza {

struct TramoDeFuerza {
  float desde;  ///< Newton-seconds, both ends included.
  float hasta;
};

struct Recogidas {
  int ladoDesde;         ///< A coin's NumeroDandom is a whole number from here...
  int ladoHasta;         ///< ...to here, both included.
  int ultimoIzquierda;   ///< Up to this the coin flies left, above it right.
  TramoDeFuerza arriba;  ///< FuerzaUp.
  TramoDeFuerza lado;    ///< FuerzaDireccion.
  double vuelo;          ///< Seconds before a coin's body turns static.
  double retiro;         ///< Seconds from collecting a box or kit to its removal.
};
inline constexpr Recogidas kRecogidas{.ladoDesde = 1,
                                      .ladoHasta = 10,
                                      .ultimoIzquierda = 5,
                                      .arriba = {1.8f, 3.45f},
                                      .lado = {1.0f, 2.6f},
                                      .vuelo = 0.3,
                                      .retiro = 0.1};

}  // namespace caza
