// The settings panel, shared by the menu and the pause panel: one row per preference, each
// button acting on the canvas's AjustesScript, which saves and applies at once.
#include "ui/menu/PanelAjustes.h"

#include "ui/AjustesScript.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;
using engine::Vec2;

// One column, so it fits a portrait window as well as a wide one.
struct Disposicion {
  Sitio ventana, titulo;
  Sitio manoIzquierda, joystickFlotante;
  float filaMusica, filaEfectos;  ///< Tops of the volume rows.
  float alto;                     ///< Height of every row.
  float anchoBotonVolumen;        ///< The "-" and "+" buttons.
  float anchoTextoVolumen;
  float separacionVolumen;  ///< From the row's centre to each "-" / "+" button's centre.
  Sitio cerrar;
};
constexpr Disposicion kSitios{
    .ventana = {UiAnchor::Centre, {0, 0}, {720, 1000}},
    .titulo = {UiAnchor::Top, {0, 30}, {660, 90}},
    .manoIzquierda = {UiAnchor::Top, {0, 140}, {660, 144}},
    .joystickFlotante = {UiAnchor::Top, {0, 300}, {660, 144}},
    .filaMusica = 460,
    .filaEfectos = 620,
    .alto = 144,
    .anchoBotonVolumen = 144,
    .anchoTextoVolumen = 340,
    .separacionVolumen = 258,
    .cerrar = {UiAnchor::Bottom, {0, -40}, {440, 144}},
};

struct Textos {
  const char* abrir;
  const char* titulo;
  const char* menos;
  const char* mas;
  const char* cerrar;
};
constexpr Textos kTextos{"Ajustes", "Ajustes", "-", "+", "Volver"};

struct Letras {
  float titulo, volumen;
};
// The volume's text ("Efectos: 10/10") stays on one line between its buttons at every shape,
// the pixel font's whole scale included, which may draw it up to a third larger than asked.
constexpr Letras kLetras{80, 40};

engine::UiAction AlAjuste(Lienzo& l, const char* operacion) {
  return {&l.objeto, "AjustesScript", operacion};
}

// "-", the level as a text, "+".
engine::UiText& FilaDeVolumen(Lienzo& l, engine::GameObject& ventana, const std::string& nombre,
                              float arriba, const char* bajar, const char* subir) {
  const Vec2 boton{kSitios.anchoBotonVolumen, kSitios.alto};
  Boton(l, ventana, "BotonBajar" + nombre, kTextos.menos,
        {UiAnchor::Top, {-kSitios.separacionVolumen, arriba}, boton}, kPaleta.neutro)
      .OnClick(AlAjuste(l, bajar));
  Boton(l, ventana, "BotonSubir" + nombre, kTextos.mas,
        {UiAnchor::Top, {kSitios.separacionVolumen, arriba}, boton}, kPaleta.neutro)
      .OnClick(AlAjuste(l, subir));
  return Texto(l, ventana, "Texto" + nombre, "",
               {UiAnchor::Top, {0, arriba}, {kSitios.anchoTextoVolumen, kSitios.alto}},
               kLetras.volumen);
}

engine::UiText& Etiqueta(engine::UiButton& b) {
  return *b.Object().Children().front()->Get<engine::UiText>();
}

}  // namespace

engine::UiButton& CrearAjustes(Lienzo& l, engine::GameObject& padre, Sitio sitio) {
  engine::UiButton& abrir = Boton(l, padre, "BotonAjustes", kTextos.abrir, sitio, kPaleta.neutro);
  auto* ajustes = l.objeto.Get<AjustesScript>();
  engine::GameObject& panel = PanelModal(l, "PanelAjustes");
  AlPanel(abrir, panel, true);
  engine::GameObject& ventana = Marco(l, panel, "VentanaAjustes", kSitios.ventana).Object();
  Texto(l, ventana, "TituloAjustes", kTextos.titulo, kSitios.titulo, kLetras.titulo);

  // The labels start empty; the settings write them on the first frame.
  engine::UiButton& mano =
      Boton(l, ventana, "BotonManoIzquierda", " ", kSitios.manoIzquierda, kPaleta.neutro);
  mano.OnClick(AlAjuste(l, "CambiarManoIzquierda"));
  engine::UiButton& flotante =
      Boton(l, ventana, "BotonJoystickFlotante", " ", kSitios.joystickFlotante, kPaleta.neutro);
  flotante.OnClick(AlAjuste(l, "CambiarJoystickFlotante"));
  engine::UiText& musica =
      FilaDeVolumen(l, ventana, "Musica", kSitios.filaMusica, "BajarMusica", "SubirMusica");
  engine::UiText& efectos =
      FilaDeVolumen(l, ventana, "Efectos", kSitios.filaEfectos, "BajarEfectos", "SubirEfectos");
  AlPanel(Boton(l, ventana, "BotonCerrarAjustes", kTextos.cerrar, kSitios.cerrar, kPaleta.seguir),
          panel, false);

  if (ajustes) {
    ajustes->TextoManoIzquierda = &Etiqueta(mano);
    ajustes->TextoJoystickFlotante = &Etiqueta(flotante);
    ajustes->TextoMusica = &musica;
    ajustes->TextoEfectos = &efectos;
  }
  return abrir;
}

}  // namespace caza::escenas
