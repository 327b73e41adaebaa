// The computers of a level and the computer screen of its canvas.
#include "scenes/Computadoras.h"

#include <string>
#include <vector>

#include "minigames/ComputadorSpawnerScript.h"
#include "minigames/ComputadoraPantallaScript.h"
#include "minigames/ComputadoraScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/ui/UiButton.h"
#include "scenes/AnimacionesComputador.h"
#include "ui/CanvasScript.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;
using engine::Vec2;
using engine::Vec3;

struct Computadora {
  Vec2 area;       ///< The trigger area where the player can hack it.
  Vec3 signo;      ///< Where the exclamation sign sits over it.
  int32_t orden;   ///< Sprite order of the computer; its sign is drawn over it.
  float parpadeo;  ///< Seconds per frame of the screen's blink.
};
constexpr Computadora kComputadora{
    .area = {1.6f, 1.6f}, .signo = {0, 1.1f, 0}, .orden = 0, .parpadeo = 0.3f};

std::shared_ptr<const engine::AnimatorController> ControladorComputadora() {
  static const auto controlador = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->Clip({"Encendida",
             {{"computer/on0", kComputadora.parpadeo}, {"computer/on1", kComputadora.parpadeo}}});
    return c;
  }();
  return controlador;
}

std::shared_ptr<const engine::AnimatorController> ControladorSigno() {
  static const auto controlador = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->Clip(
        {"Flota",
         {{"exclamation/up", kComputadora.parpadeo}, {"exclamation/down", kComputadora.parpadeo}}});
    return c;
  }();
  return controlador;
}

struct Disposicion {
  Sitio hackear;          ///< The HUD hack button, over the wheel.
  Sitio hackearEstrecho;  ///< Under the count, clear of the wheel and of the player.
  Sitio contadorGUI;      ///< The HUD count.
  Sitio etiquetaGUI;      ///< What it counts, on its left.
  Sitio ventana;
  Sitio titulo;
  Sitio iconos;
  Sitio hack;
  Sitio contador;
  Sitio cerrar;
};
constexpr Disposicion kSitios{
    .hackear = {UiAnchor::Bottom, {0, -192}, {360, 144}},
    .hackearEstrecho = {UiAnchor::TopRight, {-24, 292}, {360, 144}},
    .contadorGUI = {UiAnchor::TopRight, {-24, 180}, {220, 104}},
    .etiquetaGUI = {UiAnchor::TopRight, {-252, 190}, {440, 84}},
    .ventana = {UiAnchor::Centre, {0, 0}, {672, 840}},
    .titulo = {UiAnchor::Top, {0, 36}, {600, 112}},
    .iconos = {UiAnchor::Centre, {0, -10}, {432, 360}},
    .hack = {UiAnchor::Bottom, {-162, -36}, {300, 144}},
    .contador = {UiAnchor::Top, {0, 156}, {300, 104}},
    .cerrar = {UiAnchor::Bottom, {162, -36}, {300, 144}},
};

struct Textos {
  const char* hackear;
  const char* titulo;
  const char* hack;
  const char* cerrar;
  const char* contador;
  const char* etiqueta;
};
constexpr Textos kTextos{"Hackear", "Computadora", "Hackear", "Cerrar", "0/3", "Computadoras"};

struct Letras {
  float titulo, contador, etiqueta;
};
constexpr Letras kLetras{88, 88, 66};

// The screen's hack button shows its own picture: its clips tint it (white at rest).
constexpr const char* kImagenHack = "weapon_slot";
constexpr int kBordeHack = 4;  // art pixels of its rounded corners, kept whole
// The HUD hack button's tint; the screen's window takes the shared palette.
constexpr engine::Color kColorHackear{0.15f, 0.55f, 0.75f, 1};

}  // namespace

void CrearComputadoras(engine::World& world, std::span<const Vec2> posiciones) {
  engine::GameObject& objeto = world.CreateObject("ComputadorSpawner");
  auto* spawner = objeto.Add<ComputadorSpawnerScript>();
  int32_t numero = 0;
  for (Vec2 p : posiciones) {
    engine::GameObject& o = world.CreateObject("Computadora" + std::to_string(numero + 1));
    o.SetPosition(p);
    Dibujo(o, "computer/on0", kComputadora.orden);
    o.Add<engine::Animator>()->SetController(ControladorComputadora());
    auto* area = o.Add<engine::BoxCollider2D>();
    area->SetSize(kComputadora.area);
    area->SetTrigger(true);
    engine::GameObject& signo = world.CreateObject("SignoExclamacion", &o);
    signo.SetLocalPosition(kComputadora.signo);
    Dibujo(signo, "exclamation/up", kComputadora.orden + 1);
    signo.Add<engine::Animator>()->SetController(ControladorSigno());
    auto* script = o.Add<ComputadoraScript>();
    script->NumeroDeComputador = numero;
    script->SignoExclamacion = &signo;
    spawner->Computadoras.emplace_back(&o);
    o.SetActive(false);
    ++numero;
  }
}

void CrearPantallaComputador(Lienzo& l) {
  CanvasScript& cs = l.canvas;

  engine::GameObject& pantalla = PanelModal(l, "Computador");
  cs.Computador = &pantalla;

  // With the on-screen controls, so it goes with them when the player dies.
  engine::GameObject& hud = cs.Controles ? *cs.Controles.Get() : l.objeto;
  engine::UiButton& hackear =
      Boton(l, hud, "BotonHackear", kTextos.hackear, kSitios.hackear, kColorHackear);
  AlPanel(hackear, pantalla, true);
  AlCanvas(l, hackear, "JuegoPausado");
  Adaptar(l, hackear, kSitios.hackear, kSitios.hackearEstrecho);
  hackear.Object().SetActive(false);
  cs.BotonHackear = &hackear.Object();

  cs.ComputadorasHackeadasTextGUI =
      &Texto(l, l.objeto, "ComputadorasHackeadasTextGUI", kTextos.contador, kSitios.contadorGUI,
             kLetras.contador, engine::UiAlign::Right);
  Texto(l, l.objeto, "ComputadorasEtiqueta", kTextos.etiqueta, kSitios.etiquetaGUI,
        kLetras.etiqueta, engine::UiAlign::Right);

  engine::GameObject& ventana = Marco(l, pantalla, "VentanaComputador", kSitios.ventana).Object();
  Texto(l, ventana, "TituloComputador", kTextos.titulo, kSitios.titulo, kLetras.titulo);
  cs.ComputadorasHackeadasText = &Texto(l, ventana, "ComputadorasHackeadasText", kTextos.contador,
                                        kSitios.contador, kLetras.contador);

  engine::GameObject& iconos =
      Imagen(l, ventana, "IconosPantallaHack", "computer_icons/folder", kSitios.iconos).Object();
  auto* animadorIconos = iconos.Add<engine::Animator>();
  animadorIconos->unscaledTime = true;
  animadorIconos->SetController(ControladorIconosPantallaHack());
  iconos.Add<ComputadoraPantallaScript>();
  cs.IconosPantallaHack = &iconos;

  engine::UiButton& hack =
      Boton(l, ventana, "BotonHack", kTextos.hack, kSitios.hack, kPaleta.seguir, kImagenHack);
  AlCanvas(l, hack, "HackearPC");
  hack.slice = kBordeHack;
  auto* animadorHack = hack.Object().Add<engine::Animator>();
  animadorHack->unscaledTime = true;
  animadorHack->SetController(ControladorBotonHack());
  cs.BotonHack = &hack;

  engine::UiButton& cerrar =
      Boton(l, ventana, "BotonCerrarPC", kTextos.cerrar, kSitios.cerrar, kPaleta.neutro);
  AlCanvas(l, cerrar, "CerrarPC");
  cs.BotonCerrarPC = &cerrar;
}

}  // namespace caza::escenas
