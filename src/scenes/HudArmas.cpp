// The weapon HUD: the on-screen controls under "Controles" (joystick, fire and knife buttons,
// weapon wheel), the ammunition and health texts, and the game-over panel.
#include "scenes/HudArmas.h"

#include <string>

#include "platform/ui/UiButton.h"
#include "ui/CanvasScript.h"
#include "weapons/ArmasTabla.h"
#include "weapons/RuedaDeArmasScript.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;
using engine::Vec2;

struct Disposicion {
  Sitio joystick;
  Sitio disparar;
  Sitio cuchillo;
  Sitio rueda;
  Sitio saludEtiqueta, salud;
  Sitio municionEtiqueta, municion;
  Sitio ventana, titulo, otraVez, menu;
};
constexpr Disposicion kSitios{
    {UiAnchor::BottomLeft, {80, -80}, {340, 340}},
    {UiAnchor::BottomRight, {-80, -80}, {260, 260}},
    {UiAnchor::BottomRight, {-380, -90}, {180, 180}},
    {UiAnchor::Bottom, {0, -40}, {700, 140}},
    {UiAnchor::TopLeft, {40, 130}, {180, 70}},
    {UiAnchor::TopLeft, {220, 130}, {160, 70}},
    {UiAnchor::BottomRight, {-140, -440}, {240, 50}},
    {UiAnchor::BottomRight, {-140, -370}, {240, 70}},
    {UiAnchor::Centre, {0, 0}, {760, 560}},
    {UiAnchor::Top, {0, 50}, {700, 110}},
    {UiAnchor::Top, {0, 220}, {560, 120}},
    {UiAnchor::Top, {0, 370}, {560, 120}},
};

struct Rueda {
  float paso;     ///< Reference pixels between slot centres.
  float casilla;  ///< Slot size.
  float icono;    ///< Weapon icon size.
  float resalte;  ///< Highlight ring size.
  float candado;  ///< Lock icon size.
};
constexpr Rueda kRueda{140, 120, 84, 140, 64};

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
constexpr Letras kLetras{56, 36, 84};

// The tint of a locked weapon slot; the buttons take the shared palette.
constexpr engine::Color kBloqueado{0.35f, 0.35f, 0.4f, 1};

engine::UiAction AlCanvasScript(Lienzo& l, const char* operacion, engine::Value arg = {}) {
  return {&l.objeto, "CanvasScript", operacion, arg};
}

Sitio Centrado(Vec2 offset, float lado) {
  return {UiAnchor::Centre, offset, {lado, lado}};
}

void RuedaDeArmas(Lienzo& l, engine::GameObject& controles, bool desbloqueadas) {
  engine::GameObject& rueda = l.world.CreateObject("RuedaDeArmas", &controles);
  auto* panel = rueda.Add<engine::UiPanel>();
  panel->Place(kSitios.rueda.ancla, kSitios.rueda.desplazamiento, kSitios.rueda.tamano);
  auto* script = rueda.Add<RuedaDeArmasScript>();
  const float primera = -kRueda.paso * (kArmas.size() - 1) / 2.0f;
  for (size_t i = 0; i < kArmas.size(); ++i) {
    const ArmaFila& fila = kArmas[i];
    const Vec2 centro{primera + kRueda.paso * static_cast<float>(i), 0};
    const std::string nombre = "Arma" + std::to_string(fila.numero);
    engine::UiButton& boton =
        Boton(l, rueda, nombre, "", Centrado(centro, kRueda.casilla), {1, 1, 1, 1}, "weapon_slot");
    boton.OnClick(AlCanvasScript(l, "CambiarArma", fila.numero));
    Imagen(l, boton.Object(), nombre + "Icono", fila.icono, Centrado({}, kRueda.icono));
    script->*fila.boton = &boton.Object();

    // The ring is drawn over its slot and lets the taps through.
    engine::UiImage& resalte =
        Imagen(l, rueda, fila.resalte, "highlight", Centrado(centro, kRueda.resalte));
    resalte.Object().SetActive(false);
    l.canvas.ImagenesDeArmas[i] = &resalte;
    if (!fila.bloqueo)
      continue;
    // Locked until the shop says otherwise: the button is hidden under its overlay, which takes
    // the taps meant for it.
    boton.Object().SetActive(desbloqueadas);
    engine::UiImage& bloqueo = Imagen(l, rueda, nombre + "Bloqueada", "weapon_slot",
                                      Centrado(centro, kRueda.casilla), kBloqueado);
    bloqueo.blocksPointer = true;
    Imagen(l, bloqueo.Object(), nombre + "Candado", "lock", Centrado({}, kRueda.candado));
    bloqueo.Object().SetActive(!desbloqueadas);
    script->*fila.bloqueo = &bloqueo.Object();
  }
}

void PanelGameOver(Lienzo& l) {
  engine::GameObject& panel = PanelModal(l, "PanelGameOver");
  engine::GameObject& ventana =
      Imagen(l, panel, "VentanaGameOver", "", kSitios.ventana, kPaleta.ventana).Object();
  Texto(l, ventana, "TituloGameOver", kTextos.gameOver, kSitios.titulo, kLetras.titulo);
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

  // The fire button reports its press and its release apart: holding it keeps a burst going.
  auto* disparar = l.world.CreateObject("BotonDisparar", &controles).Add<engine::UiButton>();
  disparar->Place(kSitios.disparar.ancla, kSitios.disparar.desplazamiento, kSitios.disparar.tamano);
  disparar->image = "button_fire";
  disparar->OnPress(AlCanvasScript(l, "PlayerDispara"))
      .OnRelease(AlCanvasScript(l, "PlayerSueltaDispara"));

  auto* cuchillo = l.world.CreateObject("BotonCuchillo", &controles).Add<engine::UiButton>();
  cuchillo->Place(kSitios.cuchillo.ancla, kSitios.cuchillo.desplazamiento, kSitios.cuchillo.tamano);
  cuchillo->image = "button_knife";
  cuchillo->OnPress(AlCanvasScript(l, "UsarElCuchillo"));

  RuedaDeArmas(l, controles, armasDesbloqueadas);

  Texto(l, l.objeto, "SaludEtiqueta", kTextos.salud, kSitios.saludEtiqueta, kLetras.etiqueta,
        engine::UiAlign::Left);
  l.canvas.SaludText =
      &Texto(l, l.objeto, "SaludText", "", kSitios.salud, kLetras.valor, engine::UiAlign::Left);
  Texto(l, l.objeto, "MunicionEtiqueta", kTextos.municion, kSitios.municionEtiqueta,
        kLetras.etiqueta);
  l.canvas.MunicionText = &Texto(l, l.objeto, "MunicionText", "", kSitios.municion, kLetras.valor);

  PanelGameOver(l);
  return *stick;
}

}  // namespace caza::escenas
