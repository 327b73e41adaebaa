// The weapon HUD: the on-screen controls under "Controles" (joystick, fire and knife buttons,
// weapon wheel), the ammunition and health texts, and the game-over panel.
#include "ui/hud/HudArmas.h"

#include <string>

#include "platform/ui/UiButton.h"
#include "ui/CanvasScript.h"
#include "ui/hud/Resultados.h"
#include "weapons/ArmasTabla.h"
#include "weapons/CasillasDeArmas.h"
#include "weapons/RuedaDeArmasScript.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;
using engine::Vec2;

// Reference pixels, 6 to the art pixel: the art's own sizes (the joystick 40 pixels, the buttons
// 32, a slot 24), every control at least 144 (96 screen pixels at 1280x720). The controls keep to
// the corners, the knife over the fire button and the ammunition over the knife, so the wheel has
// the bottom middle to itself; a narrow canvas stacks the wheel in two columns over the
// joystick, clear of the middle of the screen, where the view keeps the player.
struct Disposicion {
  Sitio joystick;
  Sitio disparar;
  Sitio cuchillo;
  Sitio rueda, ruedaEstrecha;
  Sitio saludEtiqueta, salud;
  Sitio municionEtiqueta, municion;
  Sitio ventana, titulo, otraVez, menu;
};
constexpr Disposicion kSitios{
    .joystick = {UiAnchor::BottomLeft, {24, -24}, {240, 240}},
    .disparar = {UiAnchor::BottomRight, {-24, -24}, {192, 192}},
    .cuchillo = {UiAnchor::BottomRight, {-24, -240}, {192, 192}},
    .rueda = {UiAnchor::Bottom, {0, -24}, {768, 144}},
    .ruedaEstrecha = {UiAnchor::BottomLeft, {24, -288}, {300, 456}},
    .saludEtiqueta = {UiAnchor::TopLeft, {24, 108}, {216, 84}},
    .salud = {UiAnchor::TopLeft, {240, 98}, {200, 104}},
    .municionEtiqueta = {UiAnchor::BottomRight, {-24, -556}, {300, 84}},
    .municion = {UiAnchor::BottomRight, {-24, -448}, {300, 104}},
    .ventana = {UiAnchor::Centre, {0, 0}, {760, 820}},
    .titulo = {UiAnchor::Top, {0, 40}, {600, 120}},
    .otraVez = {UiAnchor::Top, {0, 456}, {528, 144}},
    .menu = {UiAnchor::Top, {0, 630}, {528, 144}},
};

struct Rueda {
  float paso;         ///< Reference pixels between slot centres.
  float casilla;      ///< Slot size.
  float pixel;        ///< Reference pixels per art pixel inside a slot (icons, padlock, frame).
  float candadoX;     ///< The padlock's art pixels across...
  float candadoY;     ///< ...and down.
  float resalteArte;  ///< The frame's art pixels across (it is square).
  Sitio numero;       ///< The slot's number, in its top-left corner.
  Sitio vacia;        ///< The "0" of an empty weapon, in its bottom-right corner.
  float letraNumero, letraVacia;
  size_t porFila;  ///< Slots in a row of the narrow wheel.
};
constexpr Rueda kRueda{.paso = 156,
                       .casilla = 144,
                       .pixel = kPixelDeArte,
                       .candadoX = 12,
                       .candadoY = 14,
                       .resalteArte = 28,
                       .numero = {UiAnchor::TopLeft, {6, 2}, {40, 40}},
                       .vacia = {UiAnchor::BottomRight, {-6, -2}, {60, 44}},
                       .letraNumero = 30,
                       .letraVacia = 40,
                       .porFila = 2};

// The on-screen controls let the play show through where they cover it.
constexpr engine::Color kControl{1, 1, 1, 0.8f};

// The slot cues' colours: the number in the slot's corner, the "0" of an empty weapon.
constexpr engine::Color kNumeroCasilla{1, 0.96f, 0.77f, 1};
constexpr engine::Color kAvisoVacia{0.94f, 0.3f, 0.2f, 1};
constexpr const char* kVacia = "0";

struct Textos {
  const char* salud;
  const char* municion;
  const char* gameOver;
  const char* otraVez;
  const char* menu;
};
constexpr Textos kTextos{"Salud", "Munición", "Fin del juego", "Jugar otra vez", "Volver al menú"};

struct Letras {
  float valor, etiqueta, titulo;
};
constexpr Letras kLetras{88, 66, 100};

// The tint of a locked weapon slot; the buttons take the shared palette.
constexpr engine::Color kBloqueado{0.35f, 0.35f, 0.4f, 1};
constexpr engine::Color kNumeroBloqueado{0.62f, 0.62f, 0.68f, 1};

engine::UiAction AlCanvasScript(Lienzo& l, const char* operacion, engine::Value arg = {}) {
  return {&l.objeto, "CanvasScript", operacion, arg};
}

Sitio Centrado(Vec2 offset, float lado) {
  return {UiAnchor::Centre, offset, {lado, lado}};
}

// Slot `i`'s centre in the wheel: one row, or rows of kRueda.porFila on a narrow canvas.
Vec2 CentroCasilla(size_t i, bool estrecha) {
  if (!estrecha)
    return {-kRueda.paso * (kArmas.size() - 1) / 2.0f + kRueda.paso * static_cast<float>(i), 0};
  const size_t fila = i / kRueda.porFila, columna = i % kRueda.porFila;
  const size_t filas = (kArmas.size() + kRueda.porFila - 1) / kRueda.porFila;
  const auto centrado = [](size_t n, size_t cuantos) {
    return kRueda.paso * (static_cast<float>(n) - static_cast<float>(cuantos - 1) / 2.0f);
  };
  return {centrado(columna, kRueda.porFila), centrado(fila, filas)};
}

void AdaptarCasilla(Lienzo& l, engine::UiElement& e, size_t i, float lado) {
  Adaptar(l, e, Centrado(CentroCasilla(i, false), lado), Centrado(CentroCasilla(i, true), lado));
}

engine::UiText& Esquina(Lienzo& l, engine::GameObject& casilla, const std::string& nombre,
                        const std::string& texto, Sitio sitio, float letra, engine::Color color) {
  engine::UiText& t = Texto(l, casilla, nombre, texto, sitio, letra);
  t.color = color;
  return t;
}

void RuedaDeArmas(Lienzo& l, engine::GameObject& controles, bool desbloqueadas) {
  engine::GameObject& rueda = l.world.CreateObject("RuedaDeArmas", &controles);
  auto* panel = rueda.Add<engine::UiPanel>();
  Adaptar(l, *panel, kSitios.rueda, kSitios.ruedaEstrecha);
  auto* script = rueda.Add<RuedaDeArmasScript>();
  auto* casillas = rueda.Add<CasillasDeArmas>();
  for (size_t i = 0; i < kArmas.size(); ++i) {
    const ArmaFila& fila = kArmas[i];
    const Vec2 centro = CentroCasilla(i, false);
    const std::string numero = std::to_string(fila.numero);
    const std::string nombre = "Arma" + numero;
    engine::UiButton& boton =
        Boton(l, rueda, nombre, "", Centrado(centro, kRueda.casilla), kControl, "weapon_slot");
    AdaptarCasilla(l, boton, i, kRueda.casilla);
    boton.OnClick(AlCanvasScript(l, "CambiarArma", fila.numero));
    const Vec2 icono = fila.tamanoRueda * kRueda.pixel;
    casillas->Iconos[i] = &Imagen(l, boton.Object(), nombre + "Icono", fila.iconoRueda,
                                  {UiAnchor::Centre, {}, icono});
    Esquina(l, boton.Object(), nombre + "Numero", numero, kRueda.numero, kRueda.letraNumero,
            kNumeroCasilla);
    engine::UiText& vacia = Esquina(l, boton.Object(), nombre + "Vacia", kVacia, kRueda.vacia,
                                    kRueda.letraVacia, kAvisoVacia);
    vacia.Object().SetActive(false);
    casillas->Vacias[i] = &vacia;
    script->*fila.boton = &boton.Object();

    // The frame is drawn over its slot and lets the taps through.
    engine::UiImage& resalte = Imagen(l, rueda, fila.resalte, "highlight",
                                      Centrado(centro, kRueda.resalteArte * kRueda.pixel));
    resalte.blocksPointer = false;
    AdaptarCasilla(l, resalte, i, kRueda.resalteArte * kRueda.pixel);
    resalte.Object().SetActive(false);
    l.canvas.ImagenesDeArmas[i] = &resalte;
    if (!fila.bloqueo)
      continue;
    // Locked until the shop says otherwise: the button is hidden under its overlay, which takes
    // the taps meant for it and only shakes its padlock (no sound: a refusal is silent).
    boton.Object().SetActive(desbloqueadas);
    engine::UiButton& bloqueo =
        BotonBasico(l.world, rueda, nombre + "Bloqueada", Centrado(centro, kRueda.casilla),
                    "weapon_slot", kBloqueado);
    AdaptarCasilla(l, bloqueo, i, kRueda.casilla);
    bloqueo.OnClick({&rueda, "CasillasDeArmas", "SacudirCandado", fila.numero});
    casillas->Candados[i] =
        &Imagen(l, bloqueo.Object(), nombre + "Candado", "lock",
                {UiAnchor::Centre, {}, Vec2{kRueda.candadoX, kRueda.candadoY} * kRueda.pixel});
    Esquina(l, bloqueo.Object(), nombre + "NumeroBloqueada", numero, kRueda.numero,
            kRueda.letraNumero, kNumeroBloqueado);
    bloqueo.Object().SetActive(!desbloqueadas);
    script->*fila.bloqueo = &bloqueo.Object();
  }
}

// Where the results start in the game-over window.
constexpr float kResultados = 180;

void PanelGameOver(Lienzo& l) {
  // Raised over the level's pause button, which would otherwise swap it for the pause panel.
  engine::GameObject& panel = PanelModal(l, "PanelGameOver");
  panel.Get<engine::UiPanel>()->firstFocus = "BotonJugarOtraVez";
  engine::GameObject& ventana = Marco(l, panel, "VentanaGameOver", kSitios.ventana).Object();
  Texto(l, ventana, "TituloGameOver", kTextos.gameOver, kSitios.titulo, kLetras.titulo);
  // What the round brought, between the title and the buttons.
  CrearResultados(l, ventana, kResultados);
  AlCanvas(l,
           Boton(l, ventana, "BotonJugarOtraVez", kTextos.otraVez, kSitios.otraVez, kPaleta.seguir),
           "GMIniciarJuego");
  AlCanvas(l, Boton(l, ventana, "BotonVolverAlMenu", kTextos.menu, kSitios.menu, kPaleta.neutro),
           "VolverAlMenu");
  l.canvas.PanelGameOver = &panel;
}

}  // namespace

engine::UiJoystick& CrearHudArmas(Lienzo& l, bool armasDesbloqueadas) {
  engine::GameObject& controles = l.world.CreateObject("Controles", &l.objeto);
  controles.Add<engine::UiPanel>()->Stretch();
  l.canvas.Controles = &controles;

  auto* stick = l.world.CreateObject("Joystick", &controles).Add<engine::UiJoystick>();
  stick->Place(kSitios.joystick.ancla, kSitios.joystick.desplazamiento, kSitios.joystick.tamano);
  stick->image = "joystick_base";
  stick->thumbImage = "joystick_thumb";
  stick->color = kControl;

  // The fire button reports its press and its release apart: holding it keeps a burst going.
  auto* disparar = l.world.CreateObject("BotonDisparar", &controles).Add<engine::UiButton>();
  disparar->Place(kSitios.disparar.ancla, kSitios.disparar.desplazamiento, kSitios.disparar.tamano);
  disparar->image = "button_fire";
  disparar->color = kControl;
  disparar->OnPress(AlCanvasScript(l, "PlayerDispara"))
      .OnRelease(AlCanvasScript(l, "PlayerSueltaDispara"));

  auto* cuchillo = l.world.CreateObject("BotonCuchillo", &controles).Add<engine::UiButton>();
  cuchillo->Place(kSitios.cuchillo.ancla, kSitios.cuchillo.desplazamiento, kSitios.cuchillo.tamano);
  cuchillo->image = "button_knife";
  cuchillo->color = kControl;
  cuchillo->OnPress(AlCanvasScript(l, "UsarElCuchillo"));

  RuedaDeArmas(l, controles, armasDesbloqueadas);

  Texto(l, l.objeto, "SaludEtiqueta", kTextos.salud, kSitios.saludEtiqueta, kLetras.etiqueta,
        engine::UiAlign::Left);
  l.canvas.SaludText =
      &Texto(l, l.objeto, "SaludText", "", kSitios.salud, kLetras.valor, engine::UiAlign::Left);
  Texto(l, l.objeto, "MunicionEtiqueta", kTextos.municion, kSitios.municionEtiqueta,
        kLetras.etiqueta, engine::UiAlign::Right);
  l.canvas.MunicionText = &Texto(l, l.objeto, "MunicionText", "", kSitios.municion, kLetras.valor,
                                 engine::UiAlign::Right);

  PanelGameOver(l);
  return *stick;
}

}  // namespace caza::escenas
