// The opening and closing of every mini-game scene: the score text, the counting trigger and
// its two panels, whose controls lead on to a new level or the menu.
#include "scenes/MiniJuegoPaneles.h"

#include "comun/Piezas.h"
#include "minigames/TriggerContadorSalto.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiButton.h"
#include "scenes/Apertura.h"
#include "ui/CanvasScript.h"
#include "ui/PistaDestacada.h"
#include "ui/TotalPlacasMadre.h"
#include "ui/ads/AnunciosParts.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;
using engine::Vec2;

// The mini-games' background; the buttons take the shared palette.
constexpr engine::Color kFondo{0.06f, 0.07f, 0.12f, 1};

struct Disposicion {
  Sitio marcador, pista, fondoPista;
  Sitio ventana, titulo, iconoPremio, premio, total, sinPremio, nivel, menu;
};
constexpr Disposicion kSitios{
    .marcador = {UiAnchor::Top, {0, 24}, {600, 120}},
    .pista = {UiAnchor::Top, {0, 150}, {702, 120}},
    .fondoPista = {UiAnchor::Centre, {0, -80}, {1280, 340}},  // sized by the hint
    .ventana = {UiAnchor::Centre, {0, 0}, {672, 740}},
    .titulo = {UiAnchor::Top, {0, 40}, {600, 112}},
    .iconoPremio = {UiAnchor::Top, {-200, 176}, {72, 72}},
    .premio = {UiAnchor::Top, {50, 160}, {380, 104}},
    .total = {UiAnchor::Top, {0, 268}, {600, 70}},
    .sinPremio = {UiAnchor::Top, {0, 160}, {600, 104}},
    .nivel = {UiAnchor::Top, {0, 368}, {528, 144}},
    .menu = {UiAnchor::Top, {0, 536}, {528, 144}},
};

struct Letras {
  float marcador, pista, titulo, premio, total, sinPremio;
};
constexpr Letras kLetras{96, 50, 88, 66, 50, 50};

struct Textos {
  const char* marcador;
  const char* premio;
  const char* sinPremio;
  const char* nivel;
  const char* menu;
};
constexpr Textos kTextos{"0/30", "+1 placa madre", "Esta vez no hay placa madre", "Nuevo nivel",
                         "Volver al menú"};

// The two panels of a mini-game; only the completion panel counts a motherboard.
struct Panel {
  // Both panels stand in one scene, so their object names differ.
  const char* objeto;
  const char* ventana;
  const char* titulo;
  const char* texto;
  const char* botonNivel;
  const char* botonMenu;
  // Picks the prize row and adds the counting action to both buttons.
  bool placaMadre;
};
constexpr Panel kCompletado{.objeto = "PantallaMiniJuegoCompletado",
                            .ventana = "VentanaCompletado",
                            .titulo = "TituloCompletado",
                            .texto = "¡Minijuego completado!",
                            .botonNivel = "BotonNivelCompletado",
                            .botonMenu = "BotonMenuCompletado",
                            .placaMadre = true};
constexpr Panel kPerdido{.objeto = "PantallaGameOver",
                         .ventana = "VentanaPerdido",
                         .titulo = "TituloPerdido",
                         .texto = "¡Has perdido!",
                         .botonNivel = "BotonNivelGameOver",
                         .botonMenu = "BotonMenuGameOver",
                         .placaMadre = false};

// The plate under the large hint, and how long the hint stays large: the first obstacle is
// still well away from the player by then.
constexpr engine::Color kPlaca{0.04f, 0.05f, 0.09f, 0.85f};
constexpr float kSegundosPistaGrande = 3;

// The new lifetime count under the prize, in the motherboards' green.
constexpr engine::Color kColorTotal{0.65f, 0.94f, 0.44f, 1};

struct Sonido {
  const char* plantilla;
  const char* clip;
};
constexpr Sonido kMoneda{"SonidoMonedaMiniJuego", "coin"};

// The panel's controls close the mini-game before anything else they do, so whatever is pressed
// and however often, the motherboard and the scene change happen once.
engine::GameObject& CrearPanel(Lienzo& l, engine::GameObject& contador, const Panel& p) {
  engine::GameObject& panel = PanelModal(l, p.objeto);
  panel.Get<engine::UiPanel>()->firstFocus = p.botonNivel;
  engine::GameObject& ventana = Marco(l, panel, p.ventana, kSitios.ventana).Object();
  Texto(l, ventana, p.titulo, p.texto, kSitios.titulo, kLetras.titulo);
  if (p.placaMadre) {
    Imagen(l, ventana, "IconoPremio", "motherboard_icon", kSitios.iconoPremio);
    Texto(l, ventana, "TextoPremio", kTextos.premio, kSitios.premio, kLetras.premio,
          engine::UiAlign::Left);
    engine::UiText& total = Texto(l, ventana, "TextoTotalPlacas", "", kSitios.total, kLetras.total);
    total.color = kColorTotal;
    total.Object().Add<TotalPlacasMadre>();
  } else {
    Texto(l, ventana, "TextoSinPremio", kTextos.sinPremio, kSitios.sinPremio, kLetras.sinPremio);
  }
  engine::GameObject* gameManager = l.world.FindAny("GameManager");
  struct Salida {
    const char* boton;
    const char* texto;
    Sitio sitio;
    engine::Color color;
    const char* operacion;
  };
  const Salida salidas[] = {
      {p.botonNivel, kTextos.nivel, kSitios.nivel, kPaleta.seguir, "GMIniciarJuego"},
      {p.botonMenu, kTextos.menu, kSitios.menu, kPaleta.neutro, "VolverAlMenu"},
  };
  for (const Salida& s : salidas) {
    engine::UiButton& b = Boton(l, ventana, s.boton, s.texto, s.sitio, s.color);
    b.OnClick({&contador, "TriggerContadorSalto", "CerrarMiniJuego"});
    if (p.placaMadre)
      b.OnClick({gameManager, "GameManager", "AumentarPlacasMadresTotales"});
    AlCanvas(l, b, s.operacion);
  }
  return panel;
}

}  // namespace

MiniJuego AbrirMiniJuego(engine::World& world, const char* pista, Franja franja) {
  Lienzo l = AbrirEscena(world, {.fondo = kFondo});
  l.congelaAlGirar = true;
  CrearElementosDeProgreso(l, {});

  engine::GameObject& contador = world.CreateObject("TriggerContador");
  contador.SetPosition(franja.centro);
  auto* caja = contador.Add<engine::BoxCollider2D>();
  caja->SetSize(franja.tamano);
  caja->SetTrigger(true);
  auto* trigger = contador.Add<TriggerContadorSalto>();
  trigger->ContadorMiniJuegoSaltoText =
      &Texto(l, l.objeto, "ContadorMiniJuegoSaltoText", kTextos.marcador, kSitios.marcador,
             kLetras.marcador);
  // Large over a plate for its first seconds, before the first obstacle comes.
  engine::UiImage& fondo =
      Imagen(l, l.objeto, "FondoPistaMiniJuego", "", kSitios.fondoPista, kPlaca);
  fondo.Object().SetActive(false);
  auto* destacada = Texto(l, l.objeto, "PistaMiniJuego", pista, kSitios.pista, kLetras.pista)
                        .Object()
                        .Add<PistaDestacada>();
  destacada->SegundosDestacada = kSegundosPistaGrande;
  destacada->Fondo = &fondo.Object();
  trigger->SonidoCoin = PlantillaDeSonido(kMoneda.plantilla, kMoneda.clip);
  return {l, contador};
}

// The panels come after the scene's own controls, so they cover them.
void TerminarMiniJuego(MiniJuego& m) {
  // This is the component AbrirMiniJuego added, so m has to come from there.
  auto* trigger = m.contador.Get<TriggerContadorSalto>();
  trigger->PantallaMiniJuegoCompletado = &CrearPanel(m.lienzo, m.contador, kCompletado);
  trigger->PantallaGameOver = &CrearPanel(m.lienzo, m.contador, kPerdido);
  // Made after both panels, so by the same order it covers them too.
  CrearFade(m.lienzo);
  CrearMusicaFondo(m.lienzo.world);
  CrearIntersticiales(m.lienzo.world);
}

}  // namespace caza::escenas
