// The menu: play, buy the advert removal, delete the saved game (after a confirmation), mute,
// privacy policy and quit; the coin balance and the motherboard goal.
#include "progress/Escenas.h"
#include "scenes/PlayerPrefab.h"
#include "scenes/SceneParts.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;

struct Colores {
  engine::Color fondo;
  engine::Color jugar;
  engine::Color borrar;
  engine::Color neutro;
  engine::Color ventana;
};
constexpr Colores kColor{{0.07f, 0.09f, 0.15f, 1},
                         {0.16f, 0.62f, 0.28f, 1},
                         {0.72f, 0.18f, 0.16f, 1},
                         {0.30f, 0.33f, 0.40f, 1},
                         {0.13f, 0.15f, 0.22f, 1}};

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
};
constexpr Disposicion kSitios{
    {UiAnchor::Top, {0, 50}, {1200, 130}},         {UiAnchor::Centre, {0, -60}, {520, 150}},
    {UiAnchor::TopRight, {-40, 40}, {220, 90}},    {UiAnchor::TopRight, {-340, 30}, {110, 110}},
    {UiAnchor::BottomLeft, {40, -40}, {380, 90}},  {UiAnchor::BottomRight, {-40, -40}, {380, 90}},
    {UiAnchor::Centre, {0, 0}, {1160, 540}},       {UiAnchor::Top, {0, 50}, {1080, 80}},
    {UiAnchor::Top, {0, 170}, {1080, 50}},         {UiAnchor::Top, {0, 230}, {1080, 50}},
    {UiAnchor::BottomLeft, {80, -50}, {440, 110}}, {UiAnchor::BottomRight, {-80, -50}, {440, 110}},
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
      Imagen(l, panel, "VentanaConfirmarBorrado", "", kSitios.ventana, kColor.ventana).Object();
  Texto(l, ventana, "PreguntaBorrado", kTextos.pregunta, kSitios.pregunta, kLetras.pregunta);
  Texto(l, ventana, "AvisoBorrado", kTextos.aviso1, kSitios.aviso1, kLetras.aviso);
  Texto(l, ventana, "AvisoPlacasMadre", kTextos.aviso2, kSitios.aviso2, kLetras.aviso);
  engine::UiButton& si = Boton(l, ventana, "BotonConfirmarBorrado", kTextos.confirmar,
                               kSitios.confirmar, kColor.borrar);
  AlCanvas(l, si, "BorrarPartida");
  AlPanel(si, panel, false);
  engine::UiButton& no =
      Boton(l, ventana, "BotonCancelarBorrado", kTextos.cancelar, kSitios.cancelar, kColor.neutro);
  AlPanel(no, panel, false);
}

void BuildMenu(engine::World& world) {
  CrearGameManager(world, true);
  engine::GameObject& sonidos = CrearSoundManager(world);
  CrearCamara(world, kColor.fondo, false);
  CrearJugadorDelMenu(world);
  Lienzo l = CrearCanvas(world, sonidos);

  Imagen(l, l.objeto, "Fondo", "", {UiAnchor::Centre, {}, kReferencia}, kColor.fondo).Stretch();
  Texto(l, l.objeto, "Titulo", kTextos.titulo, kSitios.titulo, kLetras.titulo);
  CrearElementosDeProgreso(l, {.monedasTienda = true, .placasMadre = true, .quitarAnuncios = true});

  engine::UiButton& jugar =
      Boton(l, l.objeto, "BotonJugar", kTextos.jugar, kSitios.jugar, kColor.jugar);
  AlCanvas(l, jugar, "GMIniciarJuego");
  AlCanvas(l, Boton(l, l.objeto, "BotonSalir", kTextos.salir, kSitios.salir, kColor.borrar),
           "CerrarJuego");
  BotonSilenciar(l, l.objeto, kSitios.silenciar);
  AlCanvas(
      l,
      Boton(l, l.objeto, "BotonPrivacidad", kTextos.privacidad, kSitios.privacidad, kColor.neutro),
      "AbrirURL");
  engine::UiButton& borrar =
      Boton(l, l.objeto, "BotonBorrarPartida", kTextos.borrar, kSitios.borrar, kColor.borrar);
  PanelConfirmarBorrado(l, borrar);
  CrearFade(l);

  CrearMusicaMenu(world);
}

const bool kScene = [] {
  engine::Library::DefineScene(std::string(kEscenaMenu), BuildMenu);
  return true;
}();

}  // namespace
}  // namespace caza::escenas
