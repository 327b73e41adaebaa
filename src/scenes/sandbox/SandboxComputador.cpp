// A scene for trying the computer screen's animations: "Hackear" starts the icons' progress bar,
// "Terminar" stops it and fires the hack button's "Normal".
#include "platform/core/Library.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"
#include "scenes/AnimacionesComputador.h"
#include "scenes/Instalar.h"
#include "scenes/SceneParts.h"

namespace caza::escenas {
namespace {

using namespace engine;

class PruebaComputador : public Component {
 public:
  Handle<Animator> iconos;
  Handle<Animator> boton;

  void Hackear() {
    if (Animator* a = iconos.Get())
      a->SetBool("Hackear", true);
  }
  void Terminar() {
    if (Animator* a = iconos.Get())
      a->SetBool("Hackear", false);
    if (Animator* a = boton.Get())
      a->SetTrigger("Normal");
  }
};

void RegistrarClase() {
  RegisterClass<PruebaComputador>("PruebaComputador", [](ClassBuilder<PruebaComputador>& c) {
    c.Operation("Hackear", &PruebaComputador::Hackear)
        .Operation("Terminar", &PruebaComputador::Terminar);
  });
}

constexpr Vec2 kBoton{200, 120};

void Build(World& world) {
  GameObject& control = world.CreateObject("Control");
  auto* prueba = control.Add<PruebaComputador>();
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.Add<Canvas>();

  GameObject& iconos = world.CreateObject("IconosPantallaHack", &canvas);
  iconos.Add<UiImage>()->Place(UiAnchor::Centre, {0, -120}, {320, 320});
  prueba->iconos = iconos.Add<Animator>();
  prueba->iconos->SetController(ControladorIconosPantallaHack());

  GameObject& hack = BotonBasico(world, canvas, "BotonHack",
                                 {UiAnchor::Centre, {0, 160}, {160, 160}}, "button_fire")
                         .Object();
  prueba->boton = hack.Add<Animator>();
  prueba->boton->SetController(ControladorBotonHack());

  BotonBasico(world, canvas, "BotonHackear", {UiAnchor::Bottom, {-150, -40}, kBoton}, "weapon_slot")
      .OnClick({&control, "PruebaComputador", "Hackear"});
  BotonBasico(world, canvas, "BotonTerminar", {UiAnchor::Bottom, {150, -40}, kBoton}, "weapon_slot")
      .OnClick({&control, "PruebaComputador", "Terminar"});
}

}  // namespace

void InstalarSandboxComputador() {
  RegistrarClase();
  Library::DefineScene("SandboxComputador", Build);
}

}  // namespace caza::escenas
