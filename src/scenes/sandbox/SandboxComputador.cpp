// A scene for trying the computer screen's animations: "Hackear" starts the icons' progress bar,
// "Terminar" stops it and fires the hack button's "Normal".
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"
#include "scenes/AnimacionesComputador.h"
#include "scenes/Instalar.h"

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

UiButton& Boton(World& world, GameObject& canvas, const char* name, Vec2 offset, GameObject& target,
                const char* op) {
  GameObject& o = world.CreateObject(name, &canvas);
  auto* b = o.Add<UiButton>();
  b->image = "weapon_slot";
  b->Place(UiAnchor::Bottom, offset, {200, 120});
  b->OnClick({&target, "PruebaComputador", op});
  return *b;
}

void Build(World& world) {
  GameObject& control = world.CreateObject("Control");
  auto* prueba = control.Add<PruebaComputador>();
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.Add<Canvas>();

  GameObject& iconos = world.CreateObject("IconosPantallaHack", &canvas);
  iconos.Add<UiImage>()->Place(UiAnchor::Centre, {0, -120}, {320, 320});
  prueba->iconos = iconos.Add<Animator>();
  prueba->iconos->SetController(ControladorIconosPantallaHack());

  GameObject& hack = world.CreateObject("BotonHack", &canvas);
  auto* botonHack = hack.Add<UiButton>();
  botonHack->image = "button_fire";
  botonHack->Place(UiAnchor::Centre, {0, 160}, {160, 160});
  prueba->boton = hack.Add<Animator>();
  prueba->boton->SetController(ControladorBotonHack());

  Boton(world, canvas, "BotonHackear", {-150, -40}, control, "Hackear");
  Boton(world, canvas, "BotonTerminar", {150, -40}, control, "Terminar");
}

}  // namespace

void InstalarSandboxComputador() {
  RegistrarClase();
  Library::DefineScene("SandboxComputador", Build);
}

}  // namespace caza::escenas
