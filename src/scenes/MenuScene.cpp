// The menu: play, the weapon and skin shops, buy the advert removal, delete the saved game (after
// a confirmation), mute, privacy policy and quit; the coin balance and the motherboard goal.
#include "comun/Piezas.h"
#include "enemies/Enemigos.h"
#include "niveles/LevelGround.h"
#include "platform/app/Platform.h"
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

// The menu's places, reference pixels. The canvas is at least 1440 across (a 4:3 tablet), and
// the two halves keep to its middle, 32 apart: on the left the title over the showcase (the player
// in its colour facing an enemy) and the motherboard goal under it, on the right the buttons; the
// coins, the sound and quitting in the top corners, deleting, the settings and the privacy page
// along the bottom.
struct Disposicion {
  Sitio titulo;
  Sitio monedas, iconoMonedas;
  Sitio placas, iconoPlacas, instrucciones;
  Sitio jugar, armas, colores, verAnuncio, quitarAnuncios;
  Sitio salir, silenciar, etiquetaSonido;
  Sitio borrar, ajustes, privacidad;
  Sitio ventana;
  Sitio pregunta;
  Sitio aviso1;
  Sitio aviso2;
  Sitio confirmar;
  Sitio cancelar;
};
constexpr Disposicion kSitios{
    .titulo = {UiAnchor::Centre, {-344, -350}, {624, 156}},
    .monedas = {UiAnchor::TopLeft, {96, 24}, {640, 84}},
    .iconoMonedas = {UiAnchor::TopLeft, {24, 36}, {60, 60}},
    .placas = {UiAnchor::Centre, {-300, 110}, {260, 104}},
    .iconoPlacas = {UiAnchor::Centre, {-470, 110}, {72, 72}},
    .instrucciones = {UiAnchor::Centre, {-344, 260}, {624, 150}},
    .jugar = {UiAnchor::Centre, {344, -244}, {720, 168}},
    .armas = {UiAnchor::Centre, {160, -72}, {352, 144}},
    .colores = {UiAnchor::Centre, {528, -72}, {352, 144}},
    .verAnuncio = {UiAnchor::Centre, {344, 88}, {720, 144}},
    .quitarAnuncios = {UiAnchor::Centre, {344, 248}, {720, 144}},
    .salir = {UiAnchor::TopRight, {-24, 24}, {192, 144}},
    .silenciar = {UiAnchor::TopRight, {-240, 24}, {144, 144}},
    .etiquetaSonido = {UiAnchor::Left, {-272, 0}, {260, 84}},
    .borrar = {UiAnchor::BottomLeft, {24, -24}, {480, 144}},
    .ajustes = {UiAnchor::Bottom, {0, -24}, {352, 144}},
    .privacidad = {UiAnchor::BottomRight, {-24, -24}, {352, 144}},
    .ventana = {UiAnchor::Centre, {0, 0}, {672, 620}},
    .pregunta = {UiAnchor::Top, {0, 36}, {600, 132}},
    .aviso1 = {UiAnchor::Top, {0, 180}, {600, 132}},
    .aviso2 = {UiAnchor::Top, {0, 324}, {600, 100}},
    .confirmar = {UiAnchor::BottomLeft, {24, -24}, {300, 144}},
    .cancelar = {UiAnchor::BottomRight, {-24, -24}, {300, 144}},
};

// What the menu shows of the game beside its buttons: a stretch of level floor, the player and
// an enemy facing it, under a veil that keeps the texts readable.
struct Escaparate {
  engine::Vec2 jugador, enemigo;
  float escalaEnemigo;
  engine::Color velo;
};
constexpr Escaparate kEscaparate{{-4.0f, 0.3f}, {-1.5f, 0.3f}, 1.0f, {0.04f, 0.05f, 0.1f, 0.62f}};
constexpr int32_t kOrdenEnemigo = 10;

// The sizes of the menu's texts that the shared builders make larger elsewhere: the coins keep
// one size up to the largest balance, and the sound's label and the advert removal's fit beside
// and in their buttons. The pixel font draws at the whole scale nearest its size, up to a third
// larger than asked, so these leave that much room.
struct LetrasDelMenu {
  float monedas, etiquetaSonido, instrucciones, quitarAnuncios;
};
constexpr LetrasDelMenu kLetrasMenu{48, 40, 44, 40};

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

// Sets the place of the element of `nombre`, made by a shared builder, to the menu's own.
engine::UiElement* Colocar(engine::World& world, const char* nombre, Sitio sitio) {
  engine::GameObject* o = world.FindAny(nombre);
  engine::UiElement* e = o ? o->Get<engine::UiElement>() : nullptr;
  if (e)
    e->Place(sitio.ancla, sitio.desplazamiento, sitio.tamano);
  return e;
}

void Letra(engine::World& world, const char* nombre, float letra) {
  engine::GameObject* o = world.FindAny(nombre);
  if (auto* t = o ? o->Get<engine::UiText>() : nullptr)
    t->fontSize = letra;
}

void BuildMenu(engine::World& world) {
  Lienzo l = AbrirEscena(
      world, {.esElMenu = true, .fondo = kFondo, .antesDelCanvas = CrearJugadorDelMenu});
  // The menu has no enemies, but only here does their health increment return to 0.
  CrearSaludIncremental(world);

  CrearSueloDePruebas(world);
  if (engine::GameObject* jugador = world.FindAny("Player"))
    jugador->SetPosition(kEscaparate.jugador);
  engine::GameObject& enemigo = world.CreateObject("EnemigoDelMenu");
  enemigo.SetPosition(kEscaparate.enemigo);
  Dibujo(enemigo, "enemy/walk0", kOrdenEnemigo).flipX = true;
  Imagen(l, l.objeto, "Fondo", "", {UiAnchor::Centre, {}, kReferencia}, kEscaparate.velo).Stretch();
  Texto(l, l.objeto, "Titulo", kTextos.titulo, kSitios.titulo, kLetras.titulo);
  CrearElementosDeProgreso(l, {.monedasTienda = true, .placasMadre = true, .quitarAnuncios = true});

  AlCanvas(l, Boton(l, l.objeto, "BotonJugar", kTextos.jugar, kSitios.jugar, kPaleta.seguir),
           "GMIniciarJuego");
  engine::UiButton& salir =
      Boton(l, l.objeto, "BotonSalir", kTextos.salir, kSitios.salir, kPaleta.peligro);
  AlCanvas(l, salir, "CerrarJuego");
  // A page cannot close its browser tab: quitting would only leave the tab black.
  if (!engine::Platform::CanQuit())
    salir.Object().SetActive(false);
  BotonSilenciar(l, l.objeto, kSitios.silenciar);
  AlCanvas(
      l,
      Boton(l, l.objeto, "BotonPrivacidad", kTextos.privacidad, kSitios.privacidad, kPaleta.neutro),
      "AbrirURL");
  engine::UiButton& borrar =
      Boton(l, l.objeto, "BotonBorrarPartida", kTextos.borrar, kSitios.borrar, kPaleta.peligro);
  PanelConfirmarBorrado(l, borrar);
  CrearPanelesDeTiendas(l, CrearTiendaArmas(world), CrearTiendaSkins(world));
  CrearAjustes(l, l.objeto, kSitios.ajustes);
  CrearAnunciosDelMenu(l);

  const struct {
    const char* nombre;
    Sitio sitio;
  } kColocados[] = {
      {"BotonSilenciarTexto", kSitios.etiquetaSonido},
      {"MonedasTiendaText", kSitios.monedas},
      {"IconoMonedas", kSitios.iconoMonedas},
      {"ComputadorasHackeadasTotales", kSitios.placas},
      {"IconoPlacasMadre", kSitios.iconoPlacas},
      {"InstruccionesDePlacasMadre", kSitios.instrucciones},
      {"BotonComprarQuitarAnuncios", kSitios.quitarAnuncios},
      {"BotonTiendaArmas", kSitios.armas},
      {"BotonTiendaSkins", kSitios.colores},
      {"BotonVerAnuncio", kSitios.verAnuncio},
  };
  for (const auto& c : kColocados)
    Colocar(world, c.nombre, c.sitio);
  Letra(world, "MonedasTiendaText", kLetrasMenu.monedas);
  Letra(world, "BotonSilenciarTexto", kLetrasMenu.etiquetaSonido);
  Letra(world, "InstruccionesDePlacasMadre", kLetrasMenu.instrucciones);
  Letra(world, "TextoEliminarAnuncios", kLetrasMenu.quitarAnuncios);
  if (engine::UiText* sonido = world.FindAny("BotonSilenciarTexto")->Get<engine::UiText>())
    sonido->align = engine::UiAlign::Right;
  CrearPanelPartidaIlegible(l);
  CrearFade(l);

  CrearMusicaMenu(world);
}

}  // namespace

void InstalarMenu() {
  engine::Library::DefineScene(std::string(kEscenaMenu), BuildMenu);
}

}  // namespace caza::escenas
