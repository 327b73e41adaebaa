// The three levels, one shared layout for now: the game manager, the sound manager, the camera
// with its shake, the HUD with the coin balance, the computer screen and the pause panel, the
// level music, the ground and the computers. The player, weapons, enemies and computers come with
// their own scene pieces.
#include "platform/core/Library.h"
#include "progress/Escenas.h"
#include "scenes/Computadoras.h"
#include "scenes/Instalar.h"
#include "scenes/PlayerPrefab.h"
#include "scenes/SceneParts.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;

// The levels' background; the buttons take the shared palette.
constexpr engine::Color kFondo{0.05f, 0.05f, 0.08f, 1};

struct Disposicion {
  Sitio pausa;
  Sitio ventana;
  Sitio titulo;
  Sitio reanudar;
  Sitio menu;
  Sitio silenciar;
};
constexpr Disposicion kSitios{
    .pausa = {UiAnchor::TopRight, {-24, 24}, {144, 144}},
    .ventana = {UiAnchor::Centre, {0, 0}, {672, 800}},
    .titulo = {UiAnchor::Top, {0, 40}, {600, 120}},
    .reanudar = {UiAnchor::Top, {0, 192}, {528, 144}},
    .menu = {UiAnchor::Top, {0, 360}, {528, 144}},
    .silenciar = {UiAnchor::Bottom, {0, -120}, {144, 144}},
};

struct Textos {
  const char* titulo;
  const char* reanudar;
  const char* menu;
};
constexpr Textos kTextos{"Pausa", "Continuar", "Volver al menú"};
constexpr float kLetraTitulo = 100;

// The pause button freezes the game and opens the panel; resuming closes it again. Leaving for
// the menu needs no closing: the scene goes.
void Pausa(Lienzo& l) {
  engine::UiButton& pausar =
      Boton(l, l.objeto, "BotonPausa", "", kSitios.pausa, {1, 1, 1, 1}, "icon_pause");
  AlCanvas(l, pausar, "JuegoPausado");

  engine::GameObject& panel = PanelModal(l, "PanelPausa");
  AlPanel(pausar, panel, true);
  engine::GameObject& ventana = Marco(l, panel, "VentanaPausa", kSitios.ventana).Object();
  Texto(l, ventana, "TituloPausa", kTextos.titulo, kSitios.titulo, kLetraTitulo);
  engine::UiButton& reanudar =
      Boton(l, ventana, "BotonReanudar", kTextos.reanudar, kSitios.reanudar, kPaleta.seguir);
  AlCanvas(l, reanudar, "JuegoDesPausado");
  AlPanel(reanudar, panel, false);
  AlCanvas(l, Boton(l, ventana, "BotonMenu", kTextos.menu, kSitios.menu, kPaleta.neutro),
           "VolverAlMenu");
  BotonSilenciar(l, ventana, kSitios.silenciar);
}

void BuildNivel(engine::World& world) {
  Lienzo l = AbrirEscena(world, {.fondo = kFondo, .conSacudida = true});
  CrearElementosDeProgreso(l, {.monedas = true});
  CrearCombate(l);
  Pausa(l);
  // Over the pause button: while the screen is open, the game stays paused under it.
  CrearPantallaComputador(l);
  CrearFade(l);
  CrearMusicaFondo(world);
  CrearSuelo(world);
  CrearComputadorasDelNivel(world);
}

}  // namespace

void InstalarNiveles() {
  for (std::string_view nivel : kNiveles)
    engine::Library::DefineScene(std::string(nivel), BuildNivel);
}

}  // namespace caza::escenas
