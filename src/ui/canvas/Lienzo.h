#pragma once
// The canvas under construction and its pieces: the labelled buttons and texts, the panels, the
// progress elements, the mute button and the fade.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Ui.h"
#include "ui/DisposicionAdaptable.h"

namespace caza {

class CanvasScript;

namespace escenas {

/// Reference pixels of every canvas; corner- and edge-anchored elements keep their places on
/// wider phones (16:9 up to 20:9).
inline constexpr engine::Vec2 kReferencia{1920, 1080};
/// Reference pixels per pixel of the interface's art: 1080 reference pixels are 180 art pixels,
/// so a 720-pixel screen shows the art at 4 screen pixels to the pixel and 1080 at 6.
inline constexpr float kPixelDeArte = 6;
/// The narrowest screen the game lays out for, a 4:3 tablet: every canvas is at least 1440
/// reference pixels wide, and a narrower screen (a phone held upright) scales by its width.
inline constexpr float kAspectoMasEstrecho = 4.0f / 3.0f;

/// The canvases' colours, one row per use, shared by every scene.
struct PaletaCanvas {
  engine::Color seguir;   ///< play, resume, play again
  engine::Color peligro;  ///< delete, quit
  engine::Color neutro;   ///< back to the menu, cancel, privacy
  engine::Color ventana;  ///< the panels' windows
};
inline constexpr PaletaCanvas kPaleta{{0.16f, 0.62f, 0.28f, 1},
                                      {0.72f, 0.18f, 0.16f, 1},
                                      {0.30f, 0.33f, 0.40f, 1},
                                      {0.13f, 0.15f, 0.22f, 1}};

/// A canvas under construction: its object, its CanvasScript and the sound manager whose
/// button sound every button plays when pressed.
struct Lienzo {
  engine::World& world;
  engine::GameObject& objeto;
  CanvasScript& canvas;
  engine::GameObject& sonidos;
  /// The modal panels made so far, raised over the rest of the canvas when the fade is made.
  std::vector<engine::GameObject*> paneles = {};
  /// The level's pause button and panel, which the card asking to turn the phone opens.
  engine::UiButton* pausa = nullptr;
  engine::GameObject* panelPausa = nullptr;
  /// The scene has no pause of its own and stands frozen while that card shows (a mini-game).
  bool congelaAlGirar = false;
};

/// The canvas object "Canvas" with its CanvasScript.
Lienzo CrearCanvas(engine::World& world, engine::GameObject& sonidos);

/// How a text or button sits in its parent, in reference pixels.
using Sitio = Lugar;

/// Canvases narrower than this (reference pixels) take their elements' narrow places: a 500x720
/// window is 750 wide, a 4:3 tablet 1536.
inline constexpr float kAnchoEstrecho = 1400;
/// Places `elemento` at `ancho` on wide canvases and at `estrecho` on narrow ones, now and
/// whenever the canvas changes shape.
void Adaptar(Lienzo& l, engine::UiElement& elemento, Sitio ancho, Sitio estrecho);

/// A panel's window "nombre": the pixel frame in the art's palette.
engine::UiImage& Marco(Lienzo& l, engine::GameObject& padre, const std::string& nombre,
                       Sitio sitio);

engine::UiText& Texto(Lienzo& l, engine::GameObject& padre, const std::string& nombre,
                      const std::string& texto, Sitio sitio, float letra,
                      engine::UiAlign alineado = engine::UiAlign::Centre);
engine::UiImage& Imagen(Lienzo& l, engine::GameObject& padre, const std::string& nombre,
                        const std::string& imagen, Sitio sitio, engine::Color color = {});

/// A dark plate "nombre" under a group of HUD texts, so they read over anything the play puts
/// behind them; make it before the texts it carries.
engine::UiImage& Placa(Lienzo& l, engine::GameObject& padre, const std::string& nombre,
                       Sitio sitio);

/// A bare button "nombre" under `padre`: no label, no sound, no action yet. Without an image it
/// is drawn as a pixel frame tinted with `color`.
engine::UiButton& BotonBasico(engine::World& world, engine::GameObject& padre,
                              const std::string& nombre, Sitio sitio, const std::string& imagen,
                              engine::Color color = {});
/// A button that plays the button sound on every press; `etiqueta` (when not empty) is a child
/// text "<nombre>Texto" across it.
engine::UiButton& Boton(Lienzo& l, engine::GameObject& padre, const std::string& nombre,
                        const std::string& etiqueta, Sitio sitio, engine::Color color,
                        const std::string& imagen = {});
/// Adds a click action `operacion` of the canvas's CanvasScript.
void AlCanvas(Lienzo& l, engine::UiButton& boton, const std::string& operacion);

/// A panel filling the canvas that dims what lies below and takes its pointers; hidden at first.
/// With `alFrente` it is raised over everything the scene makes after it (see CrearFade).
engine::GameObject& PanelModal(Lienzo& l, const std::string& nombre, bool alFrente = true);
/// A click action showing (`mostrar`) or hiding the panel `panel`.
void AlPanel(engine::UiButton& boton, engine::GameObject& panel, bool mostrar);

/// Which of the six progress elements the scene shows; the others are there, hidden.
struct ProgresoVisible {
  bool monedas = false;         ///< MonedasText, the bare balance.
  bool monedasTienda = false;   ///< MonedasTiendaText, "Monedas: N".
  bool placasMadre = false;     ///< ComputadorasHackeadasTotales and InstruccionesDePlacasMadre.
  bool quitarAnuncios = false;  ///< BotonComprarQuitarAnuncios and TextoEliminarAnuncios.
};
/// The six elements the game manager writes, wired into the canvas.
void CrearElementosDeProgreso(Lienzo& l, ProgresoVisible visible);

/// The mute button "BotonSilenciar", its icon and label following the mute flag.
engine::UiButton& BotonSilenciar(Lienzo& l, engine::GameObject& padre, Sitio sitio);

/// The fade "Fade" that uncovers the scene; made last so it is drawn over the rest, after the
/// modal panels are raised over everything made after them (a panel covers the whole HUD). Over
/// it comes the card "AvisoGirar", shown while the screen is held upright.
void CrearFade(Lienzo& l);

}  // namespace escenas
}  // namespace caza
