#pragma once
// The game's own names and identifiers, handed to the engine's services at install.
#include <string_view>

namespace caza {

struct AjustesDelJuego {
  std::string_view nombre;         ///< the data directory's folder and the window's title
  std::string_view orden;          ///< the program's name in its messages and usage line
  std::string_view urlPrivacidad;  ///< the privacy-policy page
  /// The interstitials-only service's ad unit; placeholders that each service accepts, which a
  /// release replaces.
  std::string_view anuncioIntersticial;
  std::string_view idJuegoAndroid;  ///< the placement service's game identifiers
  std::string_view idJuegoIos;
  bool anunciosDePrueba;            ///< the placement service shows test adverts only
  std::string_view iconoDeVentana;  ///< the art shown as the window's icon
  /// The smallest screen the layouts fit: 180 pixels high draws the interface's art at one
  /// screen pixel to the pixel, and the canvas is never narrower than 4:3. Any shape above it,
  /// portrait included, is taken as given.
  int anchoMinimoVentana, altoMinimoVentana;
};

inline constexpr AjustesDelJuego kAjustes{
    .nombre = "Cazaplacas",
    .orden = "cazaplacas",
    .urlPrivacidad = "https://cazaplacas.example/privacidad",
    .anuncioIntersticial = "cazaplacas-interstitial-0001",
    .idJuegoAndroid = "4410001",
    .idJuegoIos = "4410002",
    .anunciosDePrueba = true,
    .iconoDeVentana = "window_icon",
    .anchoMinimoVentana = 240,
    .altoMinimoVentana = 180,
};

}  // namespace caza
