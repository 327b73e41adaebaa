// The six canvas elements the game manager writes: both coin texts, the motherboard counter and
// instructions, and the advert-removal button with its label. Every scene with a game manager
// has all six; the ones that make no sense there are hidden.
#include "ui/CanvasScript.h"
#include "ui/canvas/Lienzo.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;

struct Textos {
  const char* monedas;
  const char* monedasTienda;
  const char* placas;
  const char* instrucciones;
  const char* quitarAnuncios;
};
constexpr Textos kTextos{"0", "Monedas: 0", "0/150",
                         "Hackea las computadoras de los niveles para ganar placas madre.",
                         "Quitar anuncios: 4000 monedas"};

struct Disposicion {
  Sitio iconoMonedas;
  Sitio monedas;
  Sitio monedasTienda;
  Sitio iconoPlacas;
  Sitio placas;
  Sitio instrucciones;
  Sitio quitarAnuncios;
};
constexpr Disposicion kSitios{
    .iconoMonedas = {UiAnchor::TopLeft, {24, 36}, {60, 60}},
    .monedas = {UiAnchor::TopLeft, {96, 24}, {300, 84}},
    .monedasTienda = {UiAnchor::TopLeft, {96, 24}, {300, 84}},
    .iconoPlacas = {UiAnchor::Centre, {-110, 216}, {72, 72}},
    .placas = {UiAnchor::Centre, {70, 216}, {260, 104}},
    .instrucciones = {UiAnchor::Centre, {0, 318}, {1400, 84}},
    .quitarAnuncios = {UiAnchor::Centre, {-120, 72}, {720, 144}},
};
// The same on a narrow canvas (only the menu shows them all): the coins and the motherboard goal
// under the title, the advert removal and the goal's words over the bottom row.
constexpr Disposicion kEstrecho{
    .iconoMonedas = {UiAnchor::TopLeft, {24, 216}, {60, 60}},
    .monedas = {UiAnchor::TopLeft, {96, 204}, {234, 84}},
    .monedasTienda = {UiAnchor::TopLeft, {96, 204}, {234, 84}},
    .iconoPlacas = {UiAnchor::TopLeft, {24, 376}, {72, 72}},
    .placas = {UiAnchor::TopLeft, {108, 360}, {260, 104}},
    .instrucciones = {UiAnchor::Centre, {0, 378}, {702, 84}},
    .quitarAnuncios = {UiAnchor::Centre, {-177, 282}, {330, 108}},
};

struct Letras {
  float monedas;
  float monedasTienda;
  float placas;
  float instrucciones;
  float quitarAnuncios;
};
constexpr Letras kLetras{66, 66, 88, 50, 60};

constexpr engine::Color kColorQuitarAnuncios{0.85f, 0.62f, 0.12f, 1};

void Mostrar(engine::Component& c, bool visible) {
  c.Object().SetActive(visible);
}

}  // namespace

void CrearElementosDeProgreso(Lienzo& l, ProgresoVisible visible) {
  CanvasScript& cs = l.canvas;
  engine::GameObject& raiz = l.objeto;

  engine::UiImage& iconoMonedas =
      Imagen(l, raiz, "IconoMonedas", "coin_icon", kSitios.iconoMonedas);
  // Only the menu's coins move under its title; the levels keep theirs in the corner.
  const Disposicion& estrecho = visible.monedasTienda ? kEstrecho : kSitios;
  Adaptar(l, iconoMonedas, kSitios.iconoMonedas, estrecho.iconoMonedas);
  Mostrar(iconoMonedas, visible.monedas || visible.monedasTienda);
  engine::UiText& monedas = Texto(l, raiz, "MonedasText", kTextos.monedas, kSitios.monedas,
                                  kLetras.monedas, engine::UiAlign::Left);
  engine::UiText& tienda =
      Texto(l, raiz, "MonedasTiendaText", kTextos.monedasTienda, kSitios.monedasTienda,
            kLetras.monedasTienda, engine::UiAlign::Left);
  Adaptar(l, monedas, kSitios.monedas, estrecho.monedas);
  Adaptar(l, tienda, kSitios.monedasTienda, kEstrecho.monedasTienda);
  Mostrar(monedas, visible.monedas);
  Mostrar(tienda, visible.monedasTienda);
  cs.MonedasText = &monedas;
  cs.MonedasTiendaText = &tienda;

  engine::UiImage& iconoPlacas =
      Imagen(l, raiz, "IconoPlacasMadre", "motherboard_icon", kSitios.iconoPlacas);
  Adaptar(l, iconoPlacas, kSitios.iconoPlacas, kEstrecho.iconoPlacas);
  Mostrar(iconoPlacas, visible.placasMadre);
  engine::UiText& placas = Texto(l, raiz, "ComputadorasHackeadasTotales", kTextos.placas,
                                 kSitios.placas, kLetras.placas, engine::UiAlign::Left);
  engine::UiText& instrucciones =
      Texto(l, raiz, "InstruccionesDePlacasMadre", kTextos.instrucciones, kSitios.instrucciones,
            kLetras.instrucciones);
  Adaptar(l, placas, kSitios.placas, kEstrecho.placas);
  Adaptar(l, instrucciones, kSitios.instrucciones, kEstrecho.instrucciones);
  Mostrar(placas, visible.placasMadre);
  Mostrar(instrucciones, visible.placasMadre);
  cs.ComputadorasHackeadasTotales = &placas;
  cs.InstruccionesDePlacasMadre = &instrucciones;

  engine::UiButton& quitar = Boton(l, raiz, "BotonComprarQuitarAnuncios", "",
                                   kSitios.quitarAnuncios, kColorQuitarAnuncios);
  AlCanvas(l, quitar, "GMComprarEliminarAnuncios");
  engine::UiText& etiqueta =
      Texto(l, quitar.Object(), "TextoEliminarAnuncios", kTextos.quitarAnuncios,
            {UiAnchor::Centre, {}, kSitios.quitarAnuncios.tamano}, kLetras.quitarAnuncios);
  etiqueta.Stretch();
  Adaptar(l, quitar, kSitios.quitarAnuncios, kEstrecho.quitarAnuncios);
  Mostrar(quitar, visible.quitarAnuncios);
  cs.BotonComprarQuitarAnuncios = &quitar;
  cs.TextoEliminarAnuncios = &etiqueta;
}

}  // namespace caza::escenas
