// The mini-games' shared scene pieces: the score text, the two panels and the counting trigger
// they hang on, the obstacle templates, the player's body and the tiled strips.
#include "scenes/MiniJuegoPartes.h"

#include <cmath>
#include <string>

#include "minigames/PinchoScript.h"
#include "minigames/TriggerContadorSalto.h"
#include "platform/core/Library.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/ui/UiButton.h"
#include "scenes/AnunciosParts.h"
#include "ui/CanvasScript.h"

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
    .marcador = {UiAnchor::Top, {0, 30}, {600, 110}},
    .pista = {UiAnchor::Top, {0, 140}, {1600, 56}},
    .ventana = {UiAnchor::Centre, {0, 0}, {900, 620}},
    .titulo = {UiAnchor::Top, {0, 50}, {860, 110}},
    .iconoPremio = {UiAnchor::Top, {-200, 180}, {80, 80}},
    .premio = {UiAnchor::Top, {50, 180}, {380, 80}},
    .sinPremio = {UiAnchor::Top, {0, 180}, {760, 80}},
    .nivel = {UiAnchor::Top, {0, 300}, {560, 120}},
    .menu = {UiAnchor::Top, {0, 450}, {560, 120}},
};

struct Letras {
  float marcador, pista, titulo, premio, sinPremio;
};
constexpr Letras kLetras{96, 40, 66, 56, 44};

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

struct Orden {
  int32_t obstaculo, jugador, skin;
};
// Higher numbers are drawn over lower ones: tiles at their default -20 stay behind, while a strip
// raised to 5 covers all three.
constexpr Orden kOrden{1, 2, 3};

struct Sonidos {
  const char* plantillaMoneda;
  const char* clipMoneda;
  const char* plantillaError;
  const char* clipError;
};
constexpr Sonidos kSonidos{"SonidoMonedaMiniJuego", "coin", "SonidoErrorMiniJuego", "error"};

// Start heights depend on this: at y -2.55 the feet are 0.45 lower, at -3, the top of a floor
// centred at -4.5 and 3 high.
constexpr Vec2 kCuerpoJugador{0.6f, 0.9f};

// The panel's controls close the mini-game before anything else they do, so whatever is pressed
// and however often, the motherboard and the scene change happen once.
engine::GameObject& CrearPanel(Lienzo& l, engine::GameObject& contador, const Panel& p) {
  engine::GameObject& panel = PanelModal(l, p.objeto);
  engine::GameObject& ventana =
      Imagen(l, panel, p.ventana, "", kSitios.ventana, kPaleta.ventana).Object();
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
  trigger->SonidoCoin = PlantillaDeSonido(kSonidos.plantillaMoneda, kSonidos.clipMoneda);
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

engine::TemplateRef PlantillaDeObstaculo(const Obstaculo& o) {
  if (engine::TemplateRef hecha = engine::Library::FindTemplate(o.nombre))
    return hecha;
  const engine::TemplateRef error = PlantillaDeSonido(kSonidos.plantillaError, kSonidos.clipError);
  return engine::Library::DefineTemplate(o.nombre, [o, error](engine::GameObject& raiz) {
    raiz.tag = "Obstaculo";
    raiz.SetLocalScale({o.escala, o.escala, 1});
    Dibujo(raiz, o.imagen, kOrden.obstaculo);
    auto* caja = raiz.Add<engine::BoxCollider2D>();
    caja->SetSize(o.caja);
    caja->SetOffset(o.centroCaja);
    caja->SetTrigger(true);
    auto* pincho = raiz.Add<PinchoScript>();
    pincho->Velocidad = o.velocidad;
    pincho->Left = true;
    pincho->SonidoError = error;
  });
}

engine::GameObject& JugadorDeMiniJuego(engine::World& world, Vec2 posicion, engine::BodyType tipo,
                                       float gravedad) {
  engine::GameObject& jugador = world.CreateObject("Player");
  jugador.tag = "Player";
  jugador.layer = engine::PhysicsLayers::Index("Player");
  jugador.SetPosition(posicion);
  Dibujo(jugador, "player/idle", kOrden.jugador);
  Dibujo(world.CreateObject("Skins", &jugador), "player_skin/idle", kOrden.skin);
  jugador.Add<engine::BoxCollider2D>()->SetSize(kCuerpoJugador);
  auto* rb = jugador.Add<engine::Rigidbody2D>();
  rb->SetType(tipo);
  rb->SetGravityScale(gravedad);
  // Keeps contacts from tipping the player over.
  rb->SetFixedRotation(true);
  return jugador;
}

engine::GameObject& Tramo(engine::World& world, const char* nombre, Baldosas baldosas,
                          Franja franja, bool solido) {
  engine::GameObject& tramo = world.CreateObject(nombre);
  tramo.SetPosition(franja.centro);
  const int ancho = static_cast<int>(std::lround(franja.tamano.x));
  const int alto = static_cast<int>(std::lround(franja.tamano.y));
  // Tiles are centred on half units from the strip's lower-left corner.
  const Vec2 esquina = franja.centro - franja.tamano * 0.5f;
  // A strip centred at (0, -4.5) sized 30 by 3 starts at corner (-15, -6), so its tiles run from
  // (-14.5, -5.5) to (14.5, -3.5).
  for (int x = 0; x < ancho; ++x) {
    for (int y = 0; y < alto; ++y) {
      // Rows count up from the bottom, so the last one is the top.
      const bool borde = baldosas.borde && y == alto - 1;
      const char* imagen = borde ? baldosas.borde : baldosas.imagen;
      engine::GameObject& baldosa = world.CreateObject(imagen, &tramo);
      baldosa.SetPosition(esquina + Vec2{x + 0.5f, y + 0.5f});
      Dibujo(baldosa, imagen, baldosas.orden);
    }
  }
  if (solido) {
    tramo.tag = "Ground";
    tramo.layer = engine::PhysicsLayers::Index("Ground");
    // One box for the whole strip leaves no seams between tiles for a moving body to catch on.
    tramo.Add<engine::BoxCollider2D>()->SetSize(franja.tamano);
  }
  return tramo;
}

engine::GameObject& PuntoDeAparicion(engine::World& world, engine::GameObject& padre,
                                     const char* nombre, Vec2 posicion) {
  engine::GameObject& punto = world.CreateObject(nombre, &padre);
  punto.SetPosition(posicion);
  return punto;
}

}  // namespace caza::escenas
