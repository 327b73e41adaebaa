#include "ui/menu/PanelPartidaIlegible.h"

#include "ui/AvisoPartidaIlegible.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;

struct Disposicion {
  Sitio ventana;
  Sitio mensaje;
  Sitio aceptar;
};
// As wide as the delete confirmation, so it fits a narrow canvas too.
constexpr Disposicion kSitios{
    .ventana = {UiAnchor::Centre, {0, 0}, {672, 520}},
    .mensaje = {UiAnchor::Top, {0, 48}, {600, 264}},
    .aceptar = {UiAnchor::Bottom, {0, -36}, {300, 144}},
};
constexpr float kLetraMensaje = 60;

struct Textos {
  const char* mensaje;
  const char* aceptar;
};
constexpr Textos kTextos{"No se pudo leer tu partida guardada; se ha guardado una copia aparte.",
                         "Aceptar"};

}  // namespace

void CrearPanelPartidaIlegible(Lienzo& l) {
  engine::GameObject& panel = PanelModal(l, "AvisoPartidaIlegible");
  engine::GameObject& ventana = Marco(l, panel, "VentanaPartidaIlegible", kSitios.ventana).Object();
  Texto(l, ventana, "TextoPartidaIlegible", kTextos.mensaje, kSitios.mensaje, kLetraMensaje);
  engine::UiButton& aceptar = Boton(l, ventana, "BotonAceptarPartidaIlegible", kTextos.aceptar,
                                    kSitios.aceptar, kPaleta.seguir);
  AlPanel(aceptar, panel, false);
  l.objeto.Add<AvisoPartidaIlegible>()->Panel = &panel;
}

}  // namespace caza::escenas
