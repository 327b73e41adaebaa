// The menu's two shops: a weapon-shop panel (one card per weapon with its icon, price and bought
// labels and buy button, and the privacy button) and a skin-shop panel (one card per colour
// with its swatch, price and bought labels, equipped mark and button, beside the framed player
// picture). Both open from the menu and close back to it; the coin balance shows over them.
#include <string>

#include "comun/DestelloDeTexto.h"
#include "platform/ui/Ui.h"
#include "scenes/SceneParts.h"
#include "scenes/Tiendas.h"
#include "shops/SkinsTabla.h"
#include "shops/TiendaScript.h"
#include "shops/TiendaSkinsScript.h"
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
    .ventana = {UiAnchor::Centre, {0, 40}, {1680, 820}},
    .titulo = {UiAnchor::Top, {0, 30}, {1000, 90}},
    .privacidad = {UiAnchor::BottomLeft, {40, -30}, {340, 90}},
    .volver = {UiAnchor::BottomRight, {-40, -30}, {340, 90}},
    .tarjeta = {UiAnchor::Centre, {0, -10}, {290, 500}},
    .pasoArmas = 320,
    .icono = {UiAnchor::Top, {0, 30}, {}},
    .nombre = {UiAnchor::Top, {0, 250}, {270, 50}},
    .precio = {UiAnchor::Top, {0, 310}, {270, 50}},
    .boton = {UiAnchor::Bottom, {0, -25}, {240, 90}},
    .centroSkins = 170,
    .pasoSkins = 250,
    .tarjetaSkin = {UiAnchor::Centre, {0, -10}, {230, 500}},
    .muestra = {UiAnchor::Top, {0, 40}, {140, 140}},
    .anillo = {UiAnchor::Top, {0, 10}, {200, 200}},
    .nombreSkin = {UiAnchor::Top, {0, 215}, {220, 44}},
    .precioSkin = {UiAnchor::Top, {0, 270}, {220, 44}},
    .enUso = {UiAnchor::Top, {0, 325}, {220, 44}},
    .botonSkin = {UiAnchor::Bottom, {0, -25}, {180, 90}},
    .marco = {UiAnchor::Left, {50, -10}, {320, 500}},
    .jugador = {UiAnchor::Centre, {0, 0}, {288, 288}},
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

// What the weapon cards show: the weapon's name and, side-on as on the wheel, its icon, whose
// art is kArteDeIcono pixels drawn at kPixelesDeIcono reference pixels each.
struct ArmaEnTienda {
  int32_t numero;
  const char* nombre;
};
constexpr ArmaEnTienda kArmasEnTienda[] = {
    {1, "Revólver"}, {2, "Escopeta"}, {3, "Bazuca"}, {4, "Lanzagranadas"}, {5, "Ametralladora"},
};
constexpr Vec2 kArteDeIcono{20, 12};
constexpr float kPixelesDeIcono = 12;

constexpr const char* kNombresSkins[] = {"Turquesa", "Amarillo", "Rosa", "Verde", "Rojo"};

// The framed player: the body art with the colour overlay over it, as the player is drawn.
constexpr const char* kArteJugador = "player/idle";
constexpr const char* kArteSkin = "player_skin/idle";
constexpr const char* kArteAnillo = "highlight";

Sitio EnX(Sitio sitio, float x) {
  sitio.desplazamiento.x = x;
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
void Etiquetas(Lienzo& l, engine::GameObject& tarjeta, Sitio sitio, float letra, int32_t precio,
               const char* nombreValor, const char* nombreComprado, const char* comprado,
               engine::ObjectHandle& valor, engine::ObjectHandle& compradoCampo) {
  engine::UiText& v = Texto(l, tarjeta, nombreValor, Precio(precio), sitio, letra);
  v.color = kColores.precio;
  v.Object().Add<DestelloDeTexto>();  // blinks when the shop refuses the purchase
  engine::UiText& c = Texto(l, tarjeta, nombreComprado, comprado, sitio, letra);
  c.color = kColores.comprado;
  v.Object().SetActive(precio != 0);
  c.Object().SetActive(precio == 0);
  valor = &v.Object();
  compradoCampo = &c.Object();
}

// A window in a modal panel, with its title and the button that closes it back to the menu.
engine::GameObject& Ventana(Lienzo& l, engine::UiButton& abrir, const std::string& nombre,
                            const char* titulo) {
  engine::GameObject& panel = PanelModal(l, "Panel" + nombre);
  AlPanel(abrir, panel, true);
  engine::GameObject& ventana = Marco(l, panel, "Ventana" + nombre, kSitios.ventana).Object();
  Texto(l, ventana, "Titulo" + nombre, titulo, kSitios.titulo, kLetras.titulo);
  engine::UiButton& volver =
      Boton(l, ventana, "BotonCerrar" + nombre, kTextos.volver, kSitios.volver, kPaleta.neutro);
  AlPanel(volver, panel, false);
  return ventana;
}

void PanelTiendaArmas(Lienzo& l, engine::UiButton& abrir, TiendaScript& tienda) {
  engine::GameObject& ventana = Ventana(l, abrir, "TiendaArmas", kTextos.tituloArmas);
  const size_t n = std::size(kArmasEnTienda);
  for (size_t i = 0; i < n; ++i) {
    const ArmaEnTienda& arma = kArmasEnTienda[i];
    const ArmaFila* fila = FilaDeArma(arma.numero);
    const ArticuloTienda* articulo = ArticuloDeTienda(arma.numero);
    if (!fila || !articulo)
      continue;
    const std::string sufijo = std::to_string(arma.numero);
    const float x = CentroDeTarjeta(i, n, kSitios.pasoArmas, 0);
    engine::GameObject& tarjeta =
        Imagen(l, ventana, "TarjetaArma" + sufijo, "", EnX(kSitios.tarjeta, x), kColores.tarjeta)
            .Object();
    Sitio icono = kSitios.icono;
    icono.tamano = kArteDeIcono * kPixelesDeIcono;
    Imagen(l, tarjeta, "IconoArma" + sufijo, fila->iconoRueda, icono);
    Texto(l, tarjeta, "NombreArma" + sufijo, arma.nombre, kSitios.nombre, kLetras.nombre);
    Etiquetas(l, tarjeta, kSitios.precio, kLetras.precio, fila->precio, articulo->nombreValor,
              articulo->nombreComprado, kTextos.comprada, tienda.*articulo->valor,
              tienda.*articulo->comprado);
    engine::UiButton& comprar = Boton(l, tarjeta, "BotonComprarArma" + sufijo, kTextos.comprar,
                                      kSitios.boton, kPaleta.seguir);
    comprar.OnClick({&tienda.Object(), "TiendaScript", "ComprarArma", arma.numero});
  }
  engine::UiButton& privacidad = Boton(l, ventana, "BotonPrivacidadTienda", kTextos.privacidad,
                                       kSitios.privacidad, kPaleta.neutro);
  privacidad.OnClick({&tienda.Object(), "TiendaScript", "AbrirURL"});
}

void PanelTiendaSkins(Lienzo& l, engine::UiButton& abrir, TiendaSkinsScript& tienda) {
  engine::GameObject& ventana = Ventana(l, abrir, "TiendaSkins", kTextos.tituloSkins);

  engine::GameObject& marco =
      Imagen(l, ventana, "MarcoJugador", "", kSitios.marco, kColores.tarjeta).Object();
  Imagen(l, marco, "JugadorMarco", kArteJugador, kSitios.jugador);
  tienda.PlayerSkinMarcoMenuPrincipal =
      &Imagen(l, marco, "PlayerSkinMarcoMenuPrincipal", kArteSkin, kSitios.jugador).Object();

  for (size_t i = 0; i < kSkins.size(); ++i) {
    const SkinFila& skin = kSkins[i];
    const std::string sufijo = std::to_string(skin.numero);
    const float x = CentroDeTarjeta(i, kSkins.size(), kSitios.pasoSkins, kSitios.centroSkins);
    engine::GameObject& tarjeta = Imagen(l, ventana, "TarjetaSkin" + sufijo, "",
                                         EnX(kSitios.tarjetaSkin, x), kColores.tarjeta)
                                      .Object();
    Imagen(l, tarjeta, "MuestraSkin" + sufijo, "", kSitios.muestra, skin.color);
    Texto(l, tarjeta, "NombreSkin" + sufijo, kNombresSkins[i], kSitios.nombreSkin, kLetras.nombre);
    Etiquetas(l, tarjeta, kSitios.precioSkin, kLetras.precioSkin, skin.precio, skin.nombreValor,
              skin.nombreComprado, kTextos.comprado, tienda.*skin.valor, tienda.*skin.comprado);

    // The mark: a ring round the swatch and a line under the labels, hidden until equipped.
    engine::GameObject& marca = l.world.CreateObject(skin.nombreEquipada, &tarjeta);
    marca.Add<engine::UiPanel>()->Stretch();
    Imagen(l, marca, "AnilloSkin" + sufijo, kArteAnillo, kSitios.anillo);
    Texto(l, marca, "EnUsoSkin" + sufijo, kTextos.enUso, kSitios.enUso, kLetras.precio).color =
        kColores.comprado;
    marca.SetActive(false);
    tienda.*skin.equipada = &marca;

    engine::UiButton& elegir = Boton(l, tarjeta, "BotonComprarSkin" + sufijo, kTextos.elegir,
                                     kSitios.botonSkin, kPaleta.seguir);
    elegir.OnClick({&tienda.Object(), "TiendaSkinsScript", "ComprarSkin", skin.numero});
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
