// The three levels, each laid out by its map file (data/levels/NivelN.txt): the game manager,
// the sound manager, the camera with its shake, the HUD with the coin balance, the computer
// screen and the pause panel, the level music, the ground and the computers at the map's
// places, and the props at its markers. The player, weapons, enemies and computers come with
// their own scene pieces.
#include <vector>

#include "enemies/Enemigos.h"
#include "enemies/props/PropsNivel.h"
#include "minigames/Computadoras.h"
#include "niveles/LevelGround.h"
#include "niveles/Mapa.h"
#include "niveles/RejillaDelNivel.h"
#include "platform/core/Library.h"
#include "player/PlayerPrefab.h"
#include "progress/Escenas.h"
#include "scenes/Apertura.h"
#include "scenes/CombateNivel.h"
#include "scenes/Instalar.h"
#include "ui/ads/AnunciosParts.h"
#include "ui/hud/Orientacion.h"
#include "ui/hud/PantallaComputador.h"
#include "ui/menu/PanelAjustes.h"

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
  Sitio ajustes;
};
constexpr Disposicion kSitios{
    .pausa = {UiAnchor::TopRight, {-24, 24}, {144, 144}},
    .ventana = {UiAnchor::Centre, {0, 0}, {672, 960}},
    .titulo = {UiAnchor::Top, {0, 40}, {600, 120}},
    .reanudar = {UiAnchor::Top, {0, 180}, {528, 144}},
    .menu = {UiAnchor::Top, {0, 340}, {528, 144}},
    .silenciar = {UiAnchor::Bottom, {0, -120}, {144, 144}},
    .ajustes = {UiAnchor::Top, {0, 500}, {528, 144}},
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
  panel.Get<engine::UiPanel>()->firstFocus = "BotonReanudar";
  l.pausa = &pausar;
  l.panelPausa = &panel;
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
  CrearAjustes(l, ventana, kSitios.ajustes);
}

// The kinds of a level's enemies, in the order of their places, over and over: the first two
// of every level differ, and one enemy in three is the heavy kind.
constexpr TipoEnemigo kCicloDeTipos[] = {TipoEnemigo::Guardia, TipoEnemigo::Pesado,
                                         TipoEnemigo::Guardia};

// The map's enemies and wake-up zones; call after the player is made.
void Enemigos(engine::World& world, const Mapa& mapa) {
  std::vector<LugarDeEnemigo> lugares = mapa.enemigos;
  for (size_t i = 0; i < lugares.size(); ++i)
    lugares[i].tipo = kCicloDeTipos[i % std::size(kCicloDeTipos)];
  RejillaDelNivel::Poner(world, RejillaDe(mapa));
  ColocarEnemigos(world, lugares, mapa.zonas, RejillaDelNivel::De(world));
}

// What lies on the floor at the map's markers: the player's start points, the barrel spots, the
// reset areas and the timed removers.
void Props(engine::World& world, engine::GameObject& jugador, const Mapa& mapa) {
  ColocarJugador(world, jugador, mapa.inicios);
  ColocarBarriles(world, mapa.barriles);
  for (const AreaDeReinicio& r : mapa.reinicios)
    ZonaDeReset(world, {r.area.Centro(), r.area.Tamano()}, r.DarPosX, r.DarPosY, r.NoCambiarX,
                r.NoCambiarY);
  for (const Temporizador& t : mapa.temporizadores)
    RemovedorTemporal(world, t.posicion, t.Tiempo);
}

void BuildNivel(engine::World& world, std::string_view nivel) {
  const Mapa mapa = CargarMapa(nivel);
  Lienzo l = AbrirEscena(world, {.fondo = kFondo, .conSacudida = true});
  CrearElementosDeProgreso(l, {.monedas = true});
  // The player spawner moves the player onto a start point on its first frame.
  Jugador jugador = CrearCombate(l, {});
  CrearPistas(l);
  CrearIndicadores(l);
  Pausa(l);
  // Over the pause button: while the screen is open, the game stays paused under it.
  CrearPantallaComputador(l);
  CrearFade(l);
  CrearMusicaFondo(world);
  CrearSuelo(world, mapa);
  CrearComputadoras(world, mapa.computadores);
  Props(world, jugador.objeto, mapa);
  Enemigos(world, mapa);
  CrearIntersticiales(world);
}

}  // namespace

void InstalarNiveles() {
  for (std::string_view nivel : kNiveles)
    engine::Library::DefineScene(std::string(nivel),
                                 [nivel](engine::World& w) { BuildNivel(w, nivel); });
}

}  // namespace caza::escenas
