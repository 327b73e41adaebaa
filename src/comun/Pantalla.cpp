/*
 * Lets game code write to, show and enable parts of the canvas without depending on the canvas
 * class. Each call finds the current canvas by its registered class name, casts it to the Pantalla
 * interface and passes the request on as an enum value. Two tables give those values names for the
 * debug lines. With no canvas, or one lacking the element, the call changes nothing and leaves one
 * debug line per scene.
 */
#include "comun/Pantalla.h"

#include <array>
#include <string>

#include "comun/AvisoPorEscena.h"
#include "platform/core/Component.h"

namespace caza {
namespace {

// The canvas class that implements the interface, reached through its current instance.
constexpr std::string_view kClaseDelCanvas = "CanvasScript";

struct NombreDeTexto {
  TextoDePantalla texto;
  std::string_view campo;
};
// An enum value without a row here is named "?". The array size must grow with the rows, or the
// extra row does not compile.
constexpr std::array<NombreDeTexto, 9> kTextos{{
    {TextoDePantalla::Monedas, "MonedasText"},
    {TextoDePantalla::MonedasTienda, "MonedasTiendaText"},
    {TextoDePantalla::Salud, "SaludText"},
    {TextoDePantalla::Municion, "MunicionText"},
    {TextoDePantalla::PlacasMadreTotales, "ComputadorasHackeadasTotales"},
    {TextoDePantalla::InstruccionesDePlacasMadre, "InstruccionesDePlacasMadre"},
    {TextoDePantalla::EliminarAnuncios, "TextoEliminarAnuncios"},
    {TextoDePantalla::ComputadorasHackeadas, "ComputadorasHackeadasText"},
    {TextoDePantalla::ComputadorasHackeadasGUI, "ComputadorasHackeadasTextGUI"},
}};

struct NombreDeElemento {
  ElementoDePantalla elemento;
  std::string_view campo;
};
constexpr std::array<NombreDeElemento, 5> kElementos{{
    {ElementoDePantalla::Controles, "Controles"},
    {ElementoDePantalla::PanelGameOver, "PanelGameOver"},
    {ElementoDePantalla::BotonComprarQuitarAnuncios, "BotonComprarQuitarAnuncios"},
    {ElementoDePantalla::BotonHackear, "BotonHackear"},
    {ElementoDePantalla::BotonCerrarPC, "BotonCerrarPC"},
}};

// The text holds both the caller and the element, so each such pair gets its own line once per
// scene.
void FaltaEnElCanvas(std::string_view quien, std::string_view nombre) {
  AvisoPorEscena(std::string(quien) + ": the canvas has no " + std::string(nombre));
}

}  // namespace

std::string_view NombreDe(TextoDePantalla texto) {
  for (const NombreDeTexto& t : kTextos) {
    if (t.texto == texto)
      return t.campo;
  }
  return "?";
}

std::string_view NombreDe(ElementoDePantalla elemento) {
  for (const NombreDeElemento& e : kElementos) {
    if (e.elemento == elemento)
      return e.campo;
  }
  return "?";
}

// Null both when there is no canvas and when the current one does not implement Pantalla. Unlike
// the calls below, this lookup writes no debug line.
Pantalla* PantallaActual() {
  return dynamic_cast<Pantalla*>(ActualDeClase(kClaseDelCanvas));
}

void MostrarEnPantalla(TextoDePantalla que, int32_t valor, std::string_view quien) {
  // The temporary string lives until the call returns, so the view is valid during the call and no
  // longer.
  MostrarEnPantalla(que, std::string_view(std::to_string(valor)), quien);
}

void MostrarEnPantalla(TextoDePantalla que, std::string_view texto, std::string_view quien) {
  // Passing quien makes the lookup itself report a missing canvas, so the null check below can
  // just leave.
  Pantalla* pantalla = dynamic_cast<Pantalla*>(ActualDeClase(kClaseDelCanvas, quien));
  if (!pantalla)
    return;
  // A false from Escribir is taken to mean that the canvas has no such text.
  if (!pantalla->Escribir(que, texto))
    FaltaEnElCanvas(quien, NombreDe(que));
}

void MostrarEnPantalla(ElementoDePantalla que, bool visible, std::string_view quien) {
  Pantalla* pantalla = dynamic_cast<Pantalla*>(ActualDeClase(kClaseDelCanvas, quien));
  if (!pantalla)
    return;
  if (!pantalla->Mostrar(que, visible))
    FaltaEnElCanvas(quien, NombreDe(que));
}

// Takes the same path as MostrarEnPantalla, but changes whether the element is available, not
// whether it is visible.
void HabilitarEnPantalla(ElementoDePantalla que, bool disponible, std::string_view quien) {
  Pantalla* pantalla = dynamic_cast<Pantalla*>(ActualDeClase(kClaseDelCanvas, quien));
  if (!pantalla)
    return;
  if (!pantalla->Habilitar(que, disponible))
    FaltaEnElCanvas(quien, NombreDe(que));
}

}  // namespace caza
