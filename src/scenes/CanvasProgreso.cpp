// The six canvas elements the game manager writes: both coin texts, the motherboard counter and
// instructions, and the advert-removal button with its label. Every scene with a game manager
// has all six; the ones that make no sense there are hidden.
#include "scenes/SceneParts.h"
#include "ui/CanvasScript.h"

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
    {UiAnchor::TopLeft, {40, 40}, {72, 72}},   {UiAnchor::TopLeft, {130, 40}, {400, 72}},
    {UiAnchor::TopLeft, {130, 40}, {640, 72}}, {UiAnchor::Bottom, {-150, -230}, {70, 70}},
    {UiAnchor::Bottom, {40, -230}, {300, 70}}, {UiAnchor::Bottom, {0, -160}, {1800, 56}},
    {UiAnchor::Centre, {0, 130}, {780, 110}},
};

struct Letras {
  float monedas;
  float monedasTienda;
  float placas;
  float instrucciones;
  float quitarAnuncios;
};
constexpr Letras kLetras{48, 48, 52, 34, 40};

constexpr engine::Color kColorQuitarAnuncios{0.85f, 0.62f, 0.12f, 1};

void Mostrar(engine::Component& c, bool visible) {
  c.Object().SetActive(visible);
}

}  // namespace

void CrearElementosDeProgreso(Lienzo& l, ProgresoVisible visible) {
  CanvasScript& cs = l.canvas;
  engine::GameObject& raiz = l.objeto;

  Mostrar(Imagen(l, raiz, "IconoMonedas", "coin_icon", kSitios.iconoMonedas),
          visible.monedas || visible.monedasTienda);
  engine::UiText& monedas = Texto(l, raiz, "MonedasText", kTextos.monedas, kSitios.monedas,
                                  kLetras.monedas, engine::UiAlign::Left);
  engine::UiText& tienda =
      Texto(l, raiz, "MonedasTiendaText", kTextos.monedasTienda, kSitios.monedasTienda,
            kLetras.monedasTienda, engine::UiAlign::Left);
  Mostrar(monedas, visible.monedas);
  Mostrar(tienda, visible.monedasTienda);
  cs.MonedasText = &monedas;
  cs.MonedasTiendaText = &tienda;

  Mostrar(Imagen(l, raiz, "IconoPlacasMadre", "motherboard_icon", kSitios.iconoPlacas),
          visible.placasMadre);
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
