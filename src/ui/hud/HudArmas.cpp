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
// 32, a slot 24), every control at least 144 (48 screen pixels on a screen 360 high). The view
// keeps the player in its middle, so the controls keep to the two sides of a 4:3 screen, clear
// of the middle 540: the joystick and the hack button over it on the left; on the right the
// thumb's column, the weapon slots down the edge and, beside them, fire at the bottom, the knife
// over it and the ammunition over the knife.
struct Disposicion {
  Sitio joystick;
  Sitio disparar;
  Sitio cuchillo;
  Sitio rueda;
  Sitio placaSalud, saludEtiqueta, salud;
  Sitio placaMunicion, municionEtiqueta, municion;
  Sitio ventana, ventanaEstrecha, titulo, otraVez, menu;
};
constexpr Disposicion kSitios{
    .joystick = {UiAnchor::BottomLeft, {24, -24}, {240, 240}},
    .disparar = {UiAnchor::BottomRight, {-180, -24}, {192, 192}},
    .cuchillo = {UiAnchor::BottomRight, {-204, -228}, {144, 144}},
    .rueda = {UiAnchor::BottomRight, {-24, -24}, {144, 752}},
    .placaSalud = {UiAnchor::TopLeft, {12, 112}, {380, 104}},
    .saludEtiqueta = {UiAnchor::Left, {12, 4}, {180, 96}},
    .salud = {UiAnchor::Left, {196, 0}, {172, 104}},
    .placaMunicion = {UiAnchor::BottomRight, {-168, -380}, {276, 220}},
    .municionEtiqueta = {UiAnchor::TopRight, {-12, 8}, {252, 96}},
    .municion = {UiAnchor::BottomRight, {-12, -8}, {252, 104}},
    .ventana = {UiAnchor::Centre, {0, 0}, {1060, 880}},
    .ventanaEstrecha = {UiAnchor::Centre, {0, 0}, {720, 880}},
    .titulo = {UiAnchor::Top, {0, 36}, {600, 120}},
    .otraVez = {UiAnchor::Top, {0, 520}, {528, 144}},
    .menu = {UiAnchor::Top, {0, 696}, {528, 144}},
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
};
constexpr Rueda kRueda{.paso = 152,
                       .casilla = 144,
                       .pixel = kPixelDeArte,
                       .candadoX = 12,
                       .candadoY = 14,
                       .resalteArte = 28,
                       .numero = {UiAnchor::TopLeft, {6, 2}, {40, 40}},
                       .vacia = {UiAnchor::BottomRight, {-6, -2}, {60, 44}},
                       .letraNumero = 30,
                       .letraVacia = 40};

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

// Slot `i`'s centre in the wheel's column, the revolver at the top.
Vec2 CentroCasilla(size_t i) {
  return {0, -kRueda.paso * (kArmas.size() - 1) / 2.0f + kRueda.paso * static_cast<float>(i)};
}

engine::UiText& Esquina(Lienzo& l, engine::GameObject& casilla, const std::string& nombre,
                        const std::string& texto, Sitio sitio, float letra, engine::Color color) {
  engine::UiText& t = Texto(l, casilla, nombre, texto, sitio, letra);
  t.color = color;
  return t;
}

void RuedaDeArmas(Lienzo& l, engine::GameObject& controles, bool desbloqueadas) {
  engine::GameObject& rueda = l.world.CreateObject("RuedaDeArmas", &controles);
  rueda.Add<engine::UiPanel>()->Place(kSitios.rueda.ancla, kSitios.rueda.desplazamiento,
                                      kSitios.rueda.tamano);
  auto* script = rueda.Add<RuedaDeArmasScript>();
  auto* casillas = rueda.Add<CasillasDeArmas>();
  for (size_t i = 0; i < kArmas.size(); ++i) {
    const ArmaFila& fila = kArmas[i];
    const Vec2 centro = CentroCasilla(i);
    const std::string numero = std::to_string(fila.numero);
    const std::string nombre = fila.casilla;
    engine::UiButton& boton =
        Boton(l, rueda, nombre, "", Centrado(centro, kRueda.casilla), kControl, "weapon_slot");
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
    resalte.Object().SetActive(false);
    l.canvas.ImagenesDeArmas[i] = &resalte;
    if (!fila.bloqueo || !fila.casillaBloqueada)
      continue;
    // Locked until the shop says otherwise: the button is hidden under its overlay, which takes
    // the taps meant for it and only shakes its padlock (no sound: a refusal is silent).
    boton.Object().SetActive(desbloqueadas);
    engine::UiButton& bloqueo =
        BotonBasico(l.world, rueda, fila.casillaBloqueada, Centrado(centro, kRueda.casilla),
                    "weapon_slot", kBloqueado);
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
constexpr float kResultados = 172;

void PanelGameOver(Lienzo& l) {
  // Raised over the level's pause button, which would otherwise swap it for the pause panel.
  engine::GameObject& panel = PanelModal(l, "PanelGameOver");
  panel.Get<engine::UiPanel>()->firstFocus = "BotonJugarOtraVez";
  engine::UiImage& marco = Marco(l, panel, "VentanaGameOver", kSitios.ventana);
  Adaptar(l, marco, kSitios.ventana, kSitios.ventanaEstrecha);
  engine::GameObject& ventana = marco.Object();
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

  // Each label and its value on one plate, which keeps their order when the left-handed layout
  // mirrors the HUD.
  engine::GameObject& salud = Placa(l, l.objeto, "PlacaSalud", kSitios.placaSalud).Object();
  Texto(l, salud, "SaludEtiqueta", kTextos.salud, kSitios.saludEtiqueta, kLetras.etiqueta,
        engine::UiAlign::Left);
  l.canvas.SaludText =
      &Texto(l, salud, "SaludText", "", kSitios.salud, kLetras.valor, engine::UiAlign::Left);
  engine::GameObject& municion =
      Placa(l, l.objeto, "PlacaMunicion", kSitios.placaMunicion).Object();
  Texto(l, municion, "MunicionEtiqueta", kTextos.municion, kSitios.municionEtiqueta,
        kLetras.etiqueta, engine::UiAlign::Right);
  l.canvas.MunicionText = &Texto(l, municion, "MunicionText", "", kSitios.municion, kLetras.valor,
                                 engine::UiAlign::Right);

  PanelGameOver(l);
  return *stick;
}

}  // namespace caza::escenas
