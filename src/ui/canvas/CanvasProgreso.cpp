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
// The levels' balance: its plate, and the icon and the number on it.
struct PlacaMonedas {
  Sitio placa, icono, monedas;
};
constexpr PlacaMonedas kPlacaMonedas{.placa = {UiAnchor::TopLeft, {12, 12}, {380, 96}},
                                     .icono = {UiAnchor::Left, {12, 0}, {60, 60}},
                                     .monedas = {UiAnchor::Left, {84, 0}, {284, 84}}};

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

  // The levels' bare balance stands in the corner on a plate, over whatever the play puts behind
  // it.
  engine::GameObject* placa =
      visible.monedas ? &Placa(l, raiz, "PlacaMonedas", kPlacaMonedas.placa).Object() : nullptr;
  engine::UiImage& iconoMonedas = Imagen(l, placa ? *placa : raiz, "IconoMonedas", "coin_icon",
                                         placa ? kPlacaMonedas.icono : kSitios.iconoMonedas);
  Mostrar(iconoMonedas, visible.monedas || visible.monedasTienda);
  engine::UiText& monedas = Texto(l, placa ? *placa : raiz, "MonedasText", kTextos.monedas,
                                  placa ? kPlacaMonedas.monedas : kSitios.monedas, kLetras.monedas,
                                  engine::UiAlign::Left);
  engine::UiText& tienda =
      Texto(l, raiz, "MonedasTiendaText", kTextos.monedasTienda, kSitios.monedasTienda,
            kLetras.monedasTienda, engine::UiAlign::Left);
  Mostrar(monedas, visible.monedas);
  Mostrar(tienda, visible.monedasTienda);
  cs.MonedasText = &monedas;
  cs.MonedasTiendaText = &tienda;

  engine::UiImage& iconoPlacas =
      Imagen(l, raiz, "IconoPlacasMadre", "motherboard_icon", kSitios.iconoPlacas);
  Mostrar(iconoPlacas, visible.placasMadre);
  engine::UiText& placas = Texto(l, raiz, "ComputadorasHackeadasTotales", kTextos.placas,
                                 kSitios.placas, kLetras.placas, engine::UiAlign::Left);
  engine::UiText& instrucciones =
      Texto(l, raiz, "InstruccionesDePlacasMadre", kTextos.instrucciones, kSitios.instrucciones,
            kLetras.instrucciones);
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
  Mostrar(quitar, visible.quitarAnuncios);
  cs.BotonComprarQuitarAnuncios = &quitar;
  cs.TextoEliminarAnuncios = &etiqueta;
}

}  // namespace caza::escenas
