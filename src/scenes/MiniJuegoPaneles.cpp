// The opening and closing of every mini-game scene: the score text, the counting trigger and
// its two panels, whose controls lead on to a new level or the menu.
#include "comun/Piezas.h"
#include "minigames/TriggerContadorSalto.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiButton.h"
#include "scenes/Apertura.h"
#include "scenes/MiniJuegoPaneles.h"
#include "ui/CanvasScript.h"
#include "ui/ads/AnunciosParts.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;
using engine::Vec2;

// The mini-games' background; the buttons take the shared palette.
constexpr engine::Color kFondo{0.06f, 0.07f, 0.12f, 1};

struct Disposicion {
  Sitio marcador, pista;
  Sitio ventana, titulo, iconoPremio, premio, sinPremio, nivel, menu;
};
constexpr Disposicion kSitios{
    .marcador = {UiAnchor::Top, {0, 24}, {600, 120}},
    .pista = {UiAnchor::Top, {0, 150}, {702, 120}},
    .ventana = {UiAnchor::Centre, {0, 0}, {672, 660}},
    .titulo = {UiAnchor::Top, {0, 40}, {600, 112}},
    .iconoPremio = {UiAnchor::Top, {-200, 176}, {72, 72}},
    .premio = {UiAnchor::Top, {50, 160}, {380, 104}},
    .sinPremio = {UiAnchor::Top, {0, 160}, {600, 104}},
    .nivel = {UiAnchor::Top, {0, 288}, {528, 144}},
    .menu = {UiAnchor::Top, {0, 456}, {528, 144}},
};

struct Letras {
  float marcador, pista, titulo, premio, sinPremio;
};
constexpr Letras kLetras{96, 50, 88, 66, 50};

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
  const char* objeto;
  const char* ventana;
  const char* titulo;
  const char* texto;
  const char* botonNivel;
  const char* botonMenu;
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
  Texto(l, l.objeto, "PistaMiniJuego", pista, kSitios.pista, kLetras.pista);
  trigger->SonidoCoin = PlantillaDeSonido(kMoneda.plantilla, kMoneda.clip);
  return {l, contador};
}

// The panels come after the scene's own controls, so they cover them.
void TerminarMiniJuego(MiniJuego& m) {
  auto* trigger = m.contador.Get<TriggerContadorSalto>();
  trigger->PantallaMiniJuegoCompletado = &CrearPanel(m.lienzo, m.contador, kCompletado);
  trigger->PantallaGameOver = &CrearPanel(m.lienzo, m.contador, kPerdido);
  CrearFade(m.lienzo);
  CrearMusicaFondo(m.lienzo.world);
  CrearIntersticiales(m.lienzo.world);
}

}  // namespace caza::escenas
