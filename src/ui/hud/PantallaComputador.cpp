// The computer screen of a level's canvas, with the HUD hack button and counter.
#include "ui/hud/PantallaComputador.h"

#include "minigames/AnimacionesComputador.h"
#include "minigames/ComputadoraPantallaScript.h"
#include "platform/render/Animator.h"
#include "platform/ui/UiButton.h"
#include "ui/CanvasScript.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;

// The level's objective stands at the top in the middle, over the view and clear of the thumbs:
// what it counts and the count, on one plate.
struct Disposicion {
  Sitio hackear;      ///< The HUD hack button, over the joystick, clear of the player.
  Sitio objetivo;     ///< The plate under the count and its label.
  Sitio contadorGUI;  ///< The HUD count, on the plate.
  Sitio etiquetaGUI;  ///< What it counts, on its left.
  Sitio ventana;
  Sitio titulo;
  Sitio iconos;
  Sitio hack;
  Sitio contador;
  Sitio cerrar;
};
constexpr Disposicion kSitios{
    .hackear = {UiAnchor::BottomLeft, {24, -288}, {360, 144}},
    .objetivo = {UiAnchor::Top, {0, 14}, {640, 112}},
    .contadorGUI = {UiAnchor::Right, {-12, 0}, {172, 104}},
    .etiquetaGUI = {UiAnchor::Left, {12, 4}, {432, 84}},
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
  hackear.Object().SetActive(false);
  cs.BotonHackear = &hackear.Object();

  // On its plate the pair keeps its order when the left-handed layout mirrors the HUD.
  engine::GameObject& objetivo = Placa(l, l.objeto, "PlacaComputadoras", kSitios.objetivo).Object();
  cs.ComputadorasHackeadasTextGUI =
      &Texto(l, objetivo, "ComputadorasHackeadasTextGUI", kTextos.contador, kSitios.contadorGUI,
             kLetras.contador, engine::UiAlign::Right);
  Texto(l, objetivo, "ComputadorasEtiqueta", kTextos.etiqueta, kSitios.etiquetaGUI,
        kLetras.etiqueta, engine::UiAlign::Left);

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
