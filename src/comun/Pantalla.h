#pragma once
// What the scene's canvas shows, as the game's lower layers tell it: the coin, health,
// ammunition and motherboard texts and a few elements to show or hide. The canvas of the ui layer
// implements it; nothing below the ui layer knows the canvas's own class.
#include <cstdint>
#include <string_view>

namespace caza {

/// The texts the lower layers write.
enum class TextoDePantalla {
  Monedas,
  MonedasTienda,
  Salud,
  Municion,
  PlacasMadreTotales,
  InstruccionesDePlacasMadre,
  EliminarAnuncios,
  ComputadorasHackeadas,     ///< The level's hack count on the computer screen.
  ComputadorasHackeadasGUI,  ///< The same count on the HUD.
};

/// The elements the lower layers show, hide or switch off.
enum class ElementoDePantalla {
  Controles,
  PanelGameOver,
  BotonComprarQuitarAnuncios,
  BotonHackear,   ///< The HUD button that opens a computer.
  BotonCerrarPC,  ///< The computer screen's close control.
};

/// Short notices that show for a few seconds over the HUD, at most once per scene each.
enum class AvisoDePantalla {
  NoSeGuarda,  ///< "No se puede guardar la partida": a save could not be written.
};

/// The name of the canvas field behind a text or an element, for diagnostics.
std::string_view NombreDe(TextoDePantalla texto);
std::string_view NombreDe(ElementoDePantalla elemento);

class Pantalla {
 public:
  /// Shows `texto` in the canvas text `que`; false when this canvas has no such text.
  virtual bool Escribir(TextoDePantalla que, std::string_view texto) = 0;
  /// Shows or hides the element `que`; false when this canvas has no such element.
  virtual bool Mostrar(ElementoDePantalla que, bool visible) = 0;
  /// Makes the button `que` answer presses or not; false when this canvas has no such button.
  virtual bool Habilitar(ElementoDePantalla que, bool disponible) = 0;
  /// Remembers `numero` as the computer the player stands at, the one the screen hacks.
  virtual void FijarComputadoraActiva(int32_t numero) = 0;
  /// Shows the notice `que` for a few seconds, unless it already showed in this scene; false
  /// when this canvas has no such notice or it already showed.
  virtual bool Avisar(AvisoDePantalla que) = 0;

 protected:
  ~Pantalla() = default;
};

/// The current canvas, or null when the scene has none (or it is gone).
Pantalla* PantallaActual();

/// Writes `valor` as plain decimal digits into the current canvas's text `que`. Without a canvas,
/// or without that text, one debug line per scene names `quien`.
void MostrarEnPantalla(TextoDePantalla que, int32_t valor, std::string_view quien);
/// Shows `texto` in the current canvas's text `que`; diagnostics as above.
void MostrarEnPantalla(TextoDePantalla que, std::string_view texto, std::string_view quien);
/// Shows or hides the current canvas's element `que`; diagnostics as for MostrarEnPantalla.
void MostrarEnPantalla(ElementoDePantalla que, bool visible, std::string_view quien);
/// Makes the current canvas's button `que` answer presses or not; diagnostics as above.
void HabilitarEnPantalla(ElementoDePantalla que, bool disponible, std::string_view quien);

}  // namespace caza
