// The menu: play, the weapon and skin shops, buy the advert removal, delete the saved game (after
// a confirmation), mute, privacy policy and quit; the coin balance and the motherboard goal.
#include "comun/Piezas.h"
#include "enemies/Enemigos.h"
#include "niveles/LevelGround.h"
#include "platform/core/Library.h"
#include "player/PlayerPrefab.h"
#include "progress/Escenas.h"
#include "scenes/Apertura.h"
#include "scenes/Instalar.h"
#include "shops/Tiendas.h"
#include "ui/ads/AnunciosParts.h"
#include "ui/menu/PanelAjustes.h"
#include "ui/menu/PanelPartidaIlegible.h"
#include "ui/shops/MenuTiendas.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;

// The menu's background; the buttons take the shared palette.
constexpr engine::Color kFondo{0.07f, 0.09f, 0.15f, 1};

// The menu's places, reference pixels: a wide canvas (16:9 to 21:9, and 4:3 at 1536 across) puts
// the title between the coins and the sound, the shops beside Jugar; a narrow one (a 500x720
// window is 750 across) stacks the rows. The confirmation fits both.
struct Disposicion {
  Sitio titulo, tituloEstrecho;
  Sitio jugar, jugarEstrecho;
  Sitio armas, armasEstrecho;
  Sitio colores, coloresEstrecho;
  Sitio salir, salirEstrecho;
  Sitio silenciar, silenciarEstrecho;
  Sitio borrar, borrarEstrecho;
  Sitio privacidad, privacidadEstrecho;
  Sitio ventana;
  Sitio pregunta;
  Sitio aviso1;
  Sitio aviso2;
  Sitio confirmar;
  Sitio cancelar;
  Sitio ajustes, ajustesEstrecho;
};
constexpr Disposicion kSitios{
    .titulo = {UiAnchor::Top, {0, 24}, {720, 156}},
    .tituloEstrecho = {UiAnchor::Top, {0, 24}, {702, 156}},
    .jugar = {UiAnchor::Centre, {0, -96}, {480, 168}},
    .jugarEstrecho = {UiAnchor::Centre, {0, 18}, {420, 156}},
    .armas = {UiAnchor::Centre, {-456, -96}, {360, 144}},
    .armasEstrecho = {UiAnchor::Centre, {-177, 162}, {330, 120}},
    .colores = {UiAnchor::Centre, {456, -96}, {360, 144}},
    .coloresEstrecho = {UiAnchor::Centre, {177, 162}, {330, 120}},
    .salir = {UiAnchor::TopRight, {-24, 24}, {192, 144}},
    .salirEstrecho = {UiAnchor::TopRight, {-24, 360}, {192, 108}},
    .silenciar = {UiAnchor::TopRight, {-240, 24}, {144, 144}},
    .silenciarEstrecho = {UiAnchor::TopRight, {-24, 204}, {144, 144}},
    .borrar = {UiAnchor::BottomLeft, {24, -24}, {420, 144}},
    .borrarEstrecho = {UiAnchor::BottomLeft, {24, -24}, {226, 96}},
    .privacidad = {UiAnchor::BottomRight, {-24, -24}, {420, 144}},
    .privacidadEstrecho = {UiAnchor::BottomRight, {-24, -24}, {226, 96}},
    .ventana = {UiAnchor::Centre, {0, 0}, {672, 620}},
    .pregunta = {UiAnchor::Top, {0, 36}, {600, 132}},
    .aviso1 = {UiAnchor::Top, {0, 180}, {600, 132}},
    .aviso2 = {UiAnchor::Top, {0, 324}, {600, 100}},
    .confirmar = {UiAnchor::BottomLeft, {24, -24}, {300, 144}},
    .cancelar = {UiAnchor::BottomRight, {-24, -24}, {300, 144}},
    .ajustes = {UiAnchor::Centre, {456, 72}, {360, 144}},
    .ajustesEstrecho = {UiAnchor::Bottom, {0, -24}, {226, 96}},
};
// The mute button's label: below it on a wide canvas, beside it on a narrow one.
constexpr Sitio kEtiquetaSonido{UiAnchor::Bottom, {0, 102}, {320, 84}};
constexpr Sitio kEtiquetaSonidoEstrecha{UiAnchor::Left, {-252, 0}, {240, 84}};

// What the menu shows of the game behind its buttons: a stretch of level floor, the player and
// an enemy, under a veil that keeps the texts readable.
struct Escaparate {
  engine::Vec2 enemigo;
  float escalaEnemigo;
  engine::Color velo;
};
constexpr Escaparate kEscaparate{{3.5f, -1.0f}, 1.0f, {0.04f, 0.05f, 0.1f, 0.62f}};
constexpr int32_t kOrdenEnemigo = 10;

struct Textos {
  const char* titulo;
  const char* jugar;
  const char* salir;
  const char* borrar;
  const char* privacidad;
  const char* pregunta;
  const char* aviso1;
  const char* aviso2;
  const char* confirmar;
  const char* cancelar;
};
constexpr Textos kTextos{"Cazaplacas",
                         "Jugar",
                         "Salir",
                         "Borrar partida",
                         "Privacidad",
                         "¿Borrar la partida guardada?",
                         "Se perderán las monedas, las armas y los colores comprados.",
                         "Las placas madre ganadas se conservan.",
                         "Sí, borrar",
                         "Cancelar"};

struct Letras {
  float titulo;
  float pregunta;
  float aviso;
};
constexpr Letras kLetras{132, 66, 50};

// Wiping the progress asks first: the delete button only opens this panel.
void PanelConfirmarBorrado(Lienzo& l, engine::UiButton& borrar) {
  engine::GameObject& panel = PanelModal(l, "PanelConfirmarBorrado");
  AlPanel(borrar, panel, true);
  engine::GameObject& ventana =
      Marco(l, panel, "VentanaConfirmarBorrado", kSitios.ventana).Object();
  Texto(l, ventana, "PreguntaBorrado", kTextos.pregunta, kSitios.pregunta, kLetras.pregunta);
  Texto(l, ventana, "AvisoBorrado", kTextos.aviso1, kSitios.aviso1, kLetras.aviso);
  Texto(l, ventana, "AvisoPlacasMadre", kTextos.aviso2, kSitios.aviso2, kLetras.aviso);
  engine::UiButton& si = Boton(l, ventana, "BotonConfirmarBorrado", kTextos.confirmar,
                               kSitios.confirmar, kPaleta.peligro);
  AlCanvas(l, si, "BorrarPartida");
  AlPanel(si, panel, false);
  engine::UiButton& no =
      Boton(l, ventana, "BotonCancelarBorrado", kTextos.cancelar, kSitios.cancelar, kPaleta.neutro);
  AlPanel(no, panel, false);
}

void BuildMenu(engine::World& world) {
  Lienzo l = AbrirEscena(
      world, {.esElMenu = true, .fondo = kFondo, .antesDelCanvas = CrearJugadorDelMenu});
  // The menu has no enemies, but only here does their health increment return to 0.
  CrearSaludIncremental(world);

  CrearSueloDePruebas(world);
  engine::GameObject& enemigo = world.CreateObject("EnemigoDelMenu");
  enemigo.SetPosition(kEscaparate.enemigo);
  Dibujo(enemigo, "enemy/walk0", kOrdenEnemigo).flipX = true;
  Imagen(l, l.objeto, "Fondo", "", {UiAnchor::Centre, {}, kReferencia}, kEscaparate.velo).Stretch();
  Adaptar(l, Texto(l, l.objeto, "Titulo", kTextos.titulo, kSitios.titulo, kLetras.titulo),
          kSitios.titulo, kSitios.tituloEstrecho);
  CrearElementosDeProgreso(l, {.monedasTienda = true, .placasMadre = true, .quitarAnuncios = true});

  engine::UiButton& jugar =
      Boton(l, l.objeto, "BotonJugar", kTextos.jugar, kSitios.jugar, kPaleta.seguir);
  AlCanvas(l, jugar, "GMIniciarJuego");
  Adaptar(l, jugar, kSitios.jugar, kSitios.jugarEstrecho);
  engine::UiButton& salir =
      Boton(l, l.objeto, "BotonSalir", kTextos.salir, kSitios.salir, kPaleta.peligro);
  AlCanvas(l, salir, "CerrarJuego");
  Adaptar(l, salir, kSitios.salir, kSitios.salirEstrecho);
  engine::UiButton& sonido = BotonSilenciar(l, l.objeto, kSitios.silenciar);
  Adaptar(l, sonido, kSitios.silenciar, kSitios.silenciarEstrecho);
  if (auto* etiqueta = world.Find("BotonSilenciarTexto"))
    Adaptar(l, *etiqueta->Get<engine::UiText>(), kEtiquetaSonido, kEtiquetaSonidoEstrecha);
  engine::UiButton& privacidad =
      Boton(l, l.objeto, "BotonPrivacidad", kTextos.privacidad, kSitios.privacidad, kPaleta.neutro);
  AlCanvas(l, privacidad, "AbrirURL");
  Adaptar(l, privacidad, kSitios.privacidad, kSitios.privacidadEstrecho);
  engine::UiButton& borrar =
      Boton(l, l.objeto, "BotonBorrarPartida", kTextos.borrar, kSitios.borrar, kPaleta.peligro);
  Adaptar(l, borrar, kSitios.borrar, kSitios.borrarEstrecho);
  PanelConfirmarBorrado(l, borrar);
  CrearPanelesDeTiendas(l, CrearTiendaArmas(world), CrearTiendaSkins(world));
  if (auto* b = world.Find("BotonTiendaArmas"))
    Adaptar(l, *b->Get<engine::UiButton>(), kSitios.armas, kSitios.armasEstrecho);
  if (auto* b = world.Find("BotonTiendaSkins"))
    Adaptar(l, *b->Get<engine::UiButton>(), kSitios.colores, kSitios.coloresEstrecho);
  Adaptar(l, CrearAjustes(l, l.objeto, kSitios.ajustes), kSitios.ajustes, kSitios.ajustesEstrecho);
  CrearAnunciosDelMenu(l);
  CrearPanelPartidaIlegible(l);
  CrearFade(l);

  CrearMusicaMenu(world);
}

}  // namespace

void InstalarMenu() {
  engine::Library::DefineScene(std::string(kEscenaMenu), BuildMenu);
}

}  // namespace caza::escenas
