// The menu's two shops: a weapon-shop panel (one card per weapon with its icon, price and bought
// labels and buy button, and the privacy button) and a skin-shop panel (one card per colour
// with its swatch, price and bought labels, equipped mark and button, beside the framed player
// picture). Both open from the menu and close back to it; the coin balance shows over them.
#include <string>

#include "comun/DestelloDeTexto.h"
#include "platform/ui/Ui.h"
#include "shops/EscaparateArticulo.h"
#include "shops/SkinsTabla.h"
#include "shops/TiendaScript.h"
#include "shops/TiendaSkinsScript.h"
#include "shops/Tiendas.h"
#include "ui/canvas/Lienzo.h"
#include "weapons/ArmasTabla.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;
using engine::Vec2;

struct Disposicion {
  Sitio abrirArmas, abrirSkins;
  Sitio ventana, titulo, privacidad, volver;
  Sitio tarjeta;  ///< A card; its x offset is set per card.
  float pasoArmas;
  Sitio icono, nombre, precio, boton;
  float centroSkins;  ///< Where the colour cards are centred across the window.
  float pasoSkins;
  Sitio tarjetaSkin, muestra, anillo, nombreSkin, precioSkin, enUso, botonSkin;
  Sitio marco, jugador;
};
constexpr Disposicion kSitios{
    .abrirArmas = {UiAnchor::Centre, {-560, -60}, {380, 130}},
    .abrirSkins = {UiAnchor::Centre, {560, -60}, {380, 130}},
    .ventana = {UiAnchor::Centre, {0, 30}, {1400, 960}},
    .titulo = {UiAnchor::Top, {0, 30}, {1000, 90}},
    .privacidad = {UiAnchor::BottomLeft, {40, -30}, {340, 144}},
    .volver = {UiAnchor::BottomRight, {-40, -30}, {340, 144}},
    .tarjeta = {UiAnchor::Centre, {0, -40}, {260, 560}},
    .pasoArmas = 270,
    .icono = {UiAnchor::Top, {0, 30}, {}},
    .nombre = {UiAnchor::Top, {0, 250}, {240, 50}},
    .precio = {UiAnchor::Top, {0, 310}, {240, 50}},
    .boton = {UiAnchor::Bottom, {0, -25}, {250, 144}},
    .centroSkins = 130,
    .pasoSkins = 222,
    .tarjetaSkin = {UiAnchor::Centre, {0, -40}, {212, 560}},
    .muestra = {UiAnchor::Top, {0, 40}, {140, 140}},
    .anillo = {UiAnchor::Top, {0, 10}, {190, 190}},
    .nombreSkin = {UiAnchor::Top, {0, 215}, {206, 44}},
    .precioSkin = {UiAnchor::Top, {0, 270}, {206, 44}},
    .enUso = {UiAnchor::Top, {0, 325}, {206, 44}},
    .botonSkin = {UiAnchor::Bottom, {0, -25}, {176, 144}},
    .marco = {UiAnchor::Left, {30, -40}, {220, 560}},
    .jugador = {UiAnchor::Centre, {0, 0}, {192, 192}},
};

// The same windows on a narrow canvas (a 500x720 window is 750 reference pixels across): one
// row per weapon or colour, its picture on the left, its labels beside it, its button on the
// right; every button at least 96 tall.
struct DisposicionEstrecha {
  Sitio ventana, titulo, privacidad, volver;
  Sitio fila;  ///< A row; its y offset is set per row.
  float primeraFila, pasoFilas;
  Sitio icono, nombre, precio, boton;
  Sitio marco, jugador;
  float primeraFilaSkins, pasoFilasSkins;
  Sitio filaSkin, muestra, anillo, nombreSkin, precioSkin, enUso, botonSkin;
};
constexpr DisposicionEstrecha kEstrecho{
    .ventana = {UiAnchor::Centre, {0, 0}, {720, 1040}},
    .titulo = {UiAnchor::Top, {0, 20}, {640, 80}},
    .privacidad = {UiAnchor::BottomLeft, {20, -20}, {300, 96}},
    .volver = {UiAnchor::BottomRight, {-20, -20}, {300, 96}},
    .fila = {UiAnchor::Top, {0, 0}, {680, 140}},
    .primeraFila = 115,
    .pasoFilas = 152,
    .icono = {UiAnchor::Left, {12, 0}, {120, 72}},
    .nombre = {UiAnchor::Left, {150, -30}, {280, 44}},
    .precio = {UiAnchor::Left, {150, 25}, {280, 44}},
    .boton = {UiAnchor::Right, {-12, 0}, {220, 100}},
    .marco = {UiAnchor::Top, {0, 105}, {200, 200}},
    .jugador = {UiAnchor::Centre, {0, 0}, {192, 192}},
    .primeraFilaSkins = 315,
    .pasoFilasSkins = 120,
    .filaSkin = {UiAnchor::Top, {0, 0}, {680, 112}},
    .muestra = {UiAnchor::Left, {22, 0}, {72, 72}},
    .anillo = {UiAnchor::Left, {10, 0}, {96, 96}},
    .nombreSkin = {UiAnchor::Left, {120, -26}, {230, 40}},
    .precioSkin = {UiAnchor::Left, {120, 24}, {230, 40}},
    .enUso = {UiAnchor::Left, {360, 0}, {110, 40}},
    .botonSkin = {UiAnchor::Right, {-12, 0}, {180, 100}},
};

struct Textos {
  const char* abrirArmas;
  const char* abrirSkins;
  const char* tituloArmas;
  const char* tituloSkins;
  const char* privacidad;
  const char* volver;
  const char* comprar;
  const char* elegir;
  const char* comprada;
  const char* comprado;
  const char* gratis;
  const char* monedas;  ///< After a price.
  const char* enUso;
};
constexpr Textos kTextos{.abrirArmas = "Armas",
                         .abrirSkins = "Colores",
                         .tituloArmas = "Tienda de armas",
                         .tituloSkins = "Colores del jugador",
                         .privacidad = "Privacidad",
                         .volver = "Volver",
                         .comprar = "Comprar",
                         .elegir = "Elegir",
                         .comprada = "Comprada",
                         .comprado = "Comprado",
                         .gratis = "Gratis",
                         .monedas = " monedas",
                         .enUso = "En uso"};

struct Letras {
  float titulo, nombre, precio, precioSkin;
};
constexpr Letras kLetras{64, 36, 34, 28};

// The cards sit a shade above the window; a bought label is green, a price the coins' gold.
struct Colores {
  engine::Color tarjeta;
  engine::Color comprado;
  engine::Color precio;
};
constexpr Colores kColores{
    {0.20f, 0.23f, 0.31f, 1}, {0.45f, 0.85f, 0.50f, 1}, {1, 0.82f, 0.35f, 1}};

// A weapon card shows, side-on as on the wheel, the weapon's icon, each of whose art pixels is
// drawn at kPixelesDeIcono reference pixels.
constexpr float kPixelesDeIcono = 12;

// The framed player: the body art with the colour overlay over it, as the player is drawn.
constexpr const char* kArteJugador = "player/idle";
constexpr const char* kArteSkin = "player_skin/idle";
constexpr const char* kArteAnillo = "highlight";

Sitio EnX(Sitio sitio, float x) {
  sitio.desplazamiento.x = x;
  return sitio;
}

Sitio EnY(Sitio sitio, float y) {
  sitio.desplazamiento.y = y;
  return sitio;
}

// Centre of card `i` of `n`, `paso` apart, around `centro`.
float CentroDeTarjeta(size_t i, size_t n, float paso, float centro) {
  return centro + paso * (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f);
}

std::string Precio(int32_t monedas) {
  return monedas == 0 ? kTextos.gratis : std::to_string(monedas) + kTextos.monedas;
}

// The price and bought labels, one over the other: an item owned from the start shows only its
// bought label, any other only its price until the shop says it is bought.
void Etiquetas(Lienzo& l, engine::GameObject& tarjeta, Sitio sitio, Sitio estrecho, float letra,
               int32_t precio, const char* nombreValor, const char* nombreComprado,
               const char* comprado, engine::ObjectHandle& valor,
               engine::ObjectHandle& compradoCampo) {
  engine::UiText& v = Texto(l, tarjeta, nombreValor, Precio(precio), sitio, letra);
  v.color = kColores.precio;
  v.Object().Add<DestelloDeTexto>();  // blinks when the shop refuses the purchase
  Adaptar(l, v, sitio, estrecho);
  engine::UiText& c = Texto(l, tarjeta, nombreComprado, comprado, sitio, letra);
  c.color = kColores.comprado;
  Adaptar(l, c, sitio, estrecho);
  v.Object().SetActive(precio != 0);
  c.Object().SetActive(precio == 0);
  valor = &v.Object();
  compradoCampo = &c.Object();
}

// The card's look follows the balance and what is owned.
void Escaparate(engine::GameObject& tarjeta, int32_t numero, bool deSkins, engine::UiButton& boton,
                const engine::ObjectHandle& precio) {
  auto* e = tarjeta.Add<EscaparateArticulo>();
  e->Numero = numero;
  e->DeSkins = deSkins;
  e->Boton = &boton;
  if (engine::GameObject* o = precio.Get())
    e->TextoPrecio = o->Get<engine::UiText>();
}

// A window in a modal panel, with its title and the button that closes it back to the menu.
engine::GameObject& Ventana(Lienzo& l, engine::UiButton& abrir, const std::string& nombre,
                            const char* titulo) {
  engine::GameObject& panel = PanelModal(l, "Panel" + nombre);
  AlPanel(abrir, panel, true);
  engine::UiImage& marco = Marco(l, panel, "Ventana" + nombre, kSitios.ventana);
  Adaptar(l, marco, kSitios.ventana, kEstrecho.ventana);
  engine::GameObject& ventana = marco.Object();
  Adaptar(l, Texto(l, ventana, "Titulo" + nombre, titulo, kSitios.titulo, kLetras.titulo),
          kSitios.titulo, kEstrecho.titulo);
  engine::UiButton& volver =
      Boton(l, ventana, "BotonCerrar" + nombre, kTextos.volver, kSitios.volver, kPaleta.neutro);
  Adaptar(l, volver, kSitios.volver, kEstrecho.volver);
  AlPanel(volver, panel, false);
  return ventana;
}

void PanelTiendaArmas(Lienzo& l, engine::UiButton& abrir, TiendaScript& tienda) {
  engine::GameObject& ventana = Ventana(l, abrir, "TiendaArmas", kTextos.tituloArmas);
  const size_t n = kArmas.size();
  for (size_t i = 0; i < n; ++i) {
    const ArmaFila& arma = kArmas[i];
    const std::string sufijo = std::to_string(arma.numero);
    const float x = CentroDeTarjeta(i, n, kSitios.pasoArmas, 0);
    const float y = kEstrecho.primeraFila + kEstrecho.pasoFilas * static_cast<float>(i);
    engine::UiImage& carta =
        Imagen(l, ventana, "TarjetaArma" + sufijo, "", EnX(kSitios.tarjeta, x), kColores.tarjeta);
    Adaptar(l, carta, EnX(kSitios.tarjeta, x), EnY(kEstrecho.fila, y));
    engine::GameObject& tarjeta = carta.Object();
    Sitio icono = kSitios.icono;
    icono.tamano = arma.tamanoRueda * kPixelesDeIcono;
    Adaptar(l, Imagen(l, tarjeta, "IconoArma" + sufijo, arma.iconoRueda, icono), icono,
            kEstrecho.icono);
    Adaptar(l,
            Texto(l, tarjeta, "NombreArma" + sufijo, arma.tienda.nombre, kSitios.nombre,
                  kLetras.nombre),
            kSitios.nombre, kEstrecho.nombre);
    Etiquetas(l, tarjeta, kSitios.precio, kEstrecho.precio, kLetras.precio, arma.ajustes.precio,
              arma.tienda.valor, arma.tienda.comprado, kTextos.comprada, tienda.Valores[i],
              tienda.TextosComprado[i]);
    engine::UiButton& comprar = Boton(l, tarjeta, "BotonComprarArma" + sufijo, kTextos.comprar,
                                      kSitios.boton, kPaleta.seguir);
    Adaptar(l, comprar, kSitios.boton, kEstrecho.boton);
    comprar.OnClick({&tienda.Object(), "TiendaScript", "ComprarArma", arma.numero});
    Escaparate(tarjeta, arma.numero, false, comprar, tienda.Valores[i]);
  }
  engine::UiButton& privacidad = Boton(l, ventana, "BotonPrivacidadTienda", kTextos.privacidad,
                                       kSitios.privacidad, kPaleta.neutro);
  Adaptar(l, privacidad, kSitios.privacidad, kEstrecho.privacidad);
  privacidad.OnClick({&tienda.Object(), "TiendaScript", "AbrirURL"});
}

void PanelTiendaSkins(Lienzo& l, engine::UiButton& abrir, TiendaSkinsScript& tienda) {
  engine::GameObject& ventana = Ventana(l, abrir, "TiendaSkins", kTextos.tituloSkins);

  engine::UiImage& cuadro = Imagen(l, ventana, "MarcoJugador", "", kSitios.marco, kColores.tarjeta);
  Adaptar(l, cuadro, kSitios.marco, kEstrecho.marco);
  engine::GameObject& marco = cuadro.Object();
  Adaptar(l, Imagen(l, marco, "JugadorMarco", kArteJugador, kSitios.jugador), kSitios.jugador,
          kEstrecho.jugador);
  engine::UiImage& piel =
      Imagen(l, marco, "PlayerSkinMarcoMenuPrincipal", kArteSkin, kSitios.jugador);
  Adaptar(l, piel, kSitios.jugador, kEstrecho.jugador);
  tienda.PlayerSkinMarcoMenuPrincipal = &piel.Object();

  for (size_t i = 0; i < kSkins.size(); ++i) {
    const SkinFila& skin = kSkins[i];
    const std::string sufijo = std::to_string(skin.numero);
    const float x = CentroDeTarjeta(i, kSkins.size(), kSitios.pasoSkins, kSitios.centroSkins);
    const float y = kEstrecho.primeraFilaSkins + kEstrecho.pasoFilasSkins * static_cast<float>(i);
    engine::UiImage& carta = Imagen(l, ventana, "TarjetaSkin" + sufijo, "",
                                    EnX(kSitios.tarjetaSkin, x), kColores.tarjeta);
    Adaptar(l, carta, EnX(kSitios.tarjetaSkin, x), EnY(kEstrecho.filaSkin, y));
    engine::GameObject& tarjeta = carta.Object();
    Adaptar(l, Imagen(l, tarjeta, "MuestraSkin" + sufijo, "", kSitios.muestra, skin.ajustes.color),
            kSitios.muestra, kEstrecho.muestra);
    Adaptar(
        l,
        Texto(l, tarjeta, "NombreSkin" + sufijo, skin.nombre, kSitios.nombreSkin, kLetras.nombre),
        kSitios.nombreSkin, kEstrecho.nombreSkin);
    Etiquetas(l, tarjeta, kSitios.precioSkin, kEstrecho.precioSkin, kLetras.precioSkin,
              skin.ajustes.precio, skin.nombreValor, skin.nombreComprado, kTextos.comprado,
              tienda.*skin.valor, tienda.*skin.comprado);

    // The mark: a ring round the swatch and a line under the labels, hidden until equipped.
    engine::GameObject& marca = l.world.CreateObject(skin.nombreEquipada, &tarjeta);
    marca.Add<engine::UiPanel>()->Stretch();
    Adaptar(l, Imagen(l, marca, "AnilloSkin" + sufijo, kArteAnillo, kSitios.anillo), kSitios.anillo,
            kEstrecho.anillo);
    engine::UiText& enUso =
        Texto(l, marca, "EnUsoSkin" + sufijo, kTextos.enUso, kSitios.enUso, kLetras.precio);
    enUso.color = kColores.comprado;
    Adaptar(l, enUso, kSitios.enUso, kEstrecho.enUso);
    marca.SetActive(false);
    tienda.*skin.equipada = &marca;

    engine::UiButton& elegir = Boton(l, tarjeta, "BotonComprarSkin" + sufijo, kTextos.elegir,
                                     kSitios.botonSkin, kPaleta.seguir);
    Adaptar(l, elegir, kSitios.botonSkin, kEstrecho.botonSkin);
    elegir.OnClick({&tienda.Object(), "TiendaSkinsScript", "ComprarSkin", skin.numero});
    Escaparate(tarjeta, skin.numero, true, elegir, tienda.*skin.valor);
  }
}

// Drawn after the panels, so the balance stays readable while a shop is open.
void SubirMonedas(Lienzo& l) {
  for (const char* nombre : {"IconoMonedas", "MonedasTiendaText"}) {
    if (engine::GameObject* o = l.objeto.FindChild(nombre))
      o->SetParent(&l.objeto);
  }
}

}  // namespace

void CrearPanelesDeTiendas(Lienzo& l, TiendaScript& armas, TiendaSkinsScript& skins) {
  engine::UiButton& abrirArmas = Boton(l, l.objeto, "BotonTiendaArmas", kTextos.abrirArmas,
                                       kSitios.abrirArmas, kPaleta.neutro);
  engine::UiButton& abrirSkins = Boton(l, l.objeto, "BotonTiendaSkins", kTextos.abrirSkins,
                                       kSitios.abrirSkins, kPaleta.neutro);
  PanelTiendaArmas(l, abrirArmas, armas);
  PanelTiendaSkins(l, abrirSkins, skins);
  SubirMonedas(l);
}

}  // namespace caza::escenas
