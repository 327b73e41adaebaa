// The menu: play, the weapon and skin shops, buy the advert removal, delete the saved game (after
// a confirmation), mute, privacy policy and quit; the coin balance and the motherboard goal.
#include "platform/core/Library.h"
#include "progress/Escenas.h"
#include "scenes/AnunciosParts.h"
#include "scenes/Enemigos.h"
#include "scenes/Instalar.h"
#include "scenes/PanelAjustes.h"
#include "scenes/PlayerPrefab.h"
#include "scenes/SceneParts.h"
#include "scenes/Tiendas.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;

// The menu's background; the buttons take the shared palette.
constexpr engine::Color kFondo{0.07f, 0.09f, 0.15f, 1};

struct Disposicion {
  Sitio titulo;
  Sitio jugar;
  Sitio salir;
  Sitio silenciar;
  Sitio borrar;
  Sitio privacidad;
  Sitio ventana;
  Sitio pregunta;
  Sitio aviso1;
  Sitio aviso2;
  Sitio confirmar;
  Sitio cancelar;
  Sitio ajustes;
};
constexpr Disposicion kSitios{
    {UiAnchor::Top, {0, 50}, {1200, 130}},         {UiAnchor::Centre, {0, -60}, {520, 150}},
    {UiAnchor::TopRight, {-40, 40}, {220, 90}},    {UiAnchor::TopRight, {-340, 30}, {110, 110}},
    {UiAnchor::BottomLeft, {40, -40}, {380, 90}},  {UiAnchor::BottomRight, {-40, -40}, {380, 90}},
    {UiAnchor::Centre, {0, 0}, {1160, 540}},       {UiAnchor::Top, {0, 50}, {1080, 80}},
    {UiAnchor::Top, {0, 170}, {1080, 50}},         {UiAnchor::Top, {0, 230}, {1080, 50}},
    {UiAnchor::BottomLeft, {80, -50}, {440, 110}}, {UiAnchor::BottomRight, {-80, -50}, {440, 110}},
    {UiAnchor::Right, {-60, 130}, {380, 110}},
};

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
constexpr Letras kLetras{110, 56, 30};

// Wiping the progress asks first: the delete button only opens this panel.
void PanelConfirmarBorrado(Lienzo& l, engine::UiButton& borrar) {
  engine::GameObject& panel = PanelModal(l, "PanelConfirmarBorrado");
  AlPanel(borrar, panel, true);
  engine::GameObject& ventana =
      Imagen(l, panel, "VentanaConfirmarBorrado", "", kSitios.ventana, kPaleta.ventana).Object();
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

  Imagen(l, l.objeto, "Fondo", "", {UiAnchor::Centre, {}, kReferencia}, kFondo).Stretch();
  Texto(l, l.objeto, "Titulo", kTextos.titulo, kSitios.titulo, kLetras.titulo);
  CrearElementosDeProgreso(l, {.monedasTienda = true, .placasMadre = true, .quitarAnuncios = true});

  engine::UiButton& jugar =
      Boton(l, l.objeto, "BotonJugar", kTextos.jugar, kSitios.jugar, kPaleta.seguir);
  AlCanvas(l, jugar, "GMIniciarJuego");
  AlCanvas(l, Boton(l, l.objeto, "BotonSalir", kTextos.salir, kSitios.salir, kPaleta.peligro),
           "CerrarJuego");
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
  CrearFade(l);

  CrearMusicaMenu(world);
}

}  // namespace

void InstalarMenu() {
  engine::Library::DefineScene(std::string(kEscenaMenu), BuildMenu);
}

}  // namespace caza::escenas
