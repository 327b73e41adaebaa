// A scene for trying the UI and animation: a button whose click changes a text, buttons that
// must not react (hidden, covered, locked), a joystick that walks and turns a sprite.
#include <cmath>
#include <memory>

#include "comun/Acciones.h"
#include "platform/core/InputMap.h"
#include "platform/core/Library.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Ui.h"
#include "scenes/Instalar.h"
#include "ui/canvas/Lienzo.h"

namespace {

using namespace engine;

// Takes what the scene's controls report: the button operations write a word or count, and OnFrame
// turns the stick into animation. Its handles are filled in by Build.
class PruebaUi : public Component {
 public:
  Handle<UiText> mensaje;
  Handle<UiJoystick> joystick;
  Handle<Animator> animator;
  Handle<Sprite> sprite;
  int32_t Pulsaciones = 0;
  int32_t Sueltas = 0;

  // Every button outcome goes through here; with no text behind the handle the word is dropped.
  void Escribir(const char* texto) {
    if (UiText* t = mensaje.Get())
      t->text = texto;
  }
  // This is the one word a click should bring up. The next three belong to the buttons that must
  // stay silent, so seeing one of their words on screen means the wrong button reacted.
  void Cambiar() { Escribir("Pulsado"); }
  void Oculto() { Escribir("Oculto"); }
  void Tapado() { Escribir("Tapado"); }
  void Bloqueado() { Escribir("Bloqueado"); }
  void Pulsa() { ++Pulsaciones; }
  void Suelta() { ++Sueltas; }

 protected:
  void OnFrame() override {
    const UiJoystick* j = joystick.Get();
    Animator* a = animator.Get();
    Sprite* s = sprite.Get();
    // One missing part skips the whole frame, so the lines below can use all three pointers
    // freely.
    if (!j || !a || !s)
      return;
    // The name must match the parameter declared in Caminar, whose transitions wait on it.
    a->SetBool("Walk", j->Horizontal() != 0);
    // A centred stick leaves flipX alone, so the sprite keeps its last facing: -0.4 flips it, and
    // a following 0 leaves it flipped.
    if (j->Horizontal() != 0)
      s->flipX = j->Horizontal() < 0;
  }
};

void RegistrarClase() {
  // Build names the class and these operations by string, so renaming one here means changing its
  // button there too.
  RegisterClass<PruebaUi>("PruebaUi", [](ClassBuilder<PruebaUi>& c) {
    c.Field("Pulsaciones", &PruebaUi::Pulsaciones)
        .Field("Sueltas", &PruebaUi::Sueltas)
        .Operation("Cambiar", &PruebaUi::Cambiar)
        .Operation("Oculto", &PruebaUi::Oculto)
        .Operation("Tapado", &PruebaUi::Tapado)
        .Operation("Bloqueado", &PruebaUi::Bloqueado)
        .Operation("Pulsa", &PruebaUi::Pulsa)
        .Operation("Suelta", &PruebaUi::Suelta);
  });
}

constexpr Vec2 kBoton{160, 160};

// A test button in the bottom-right row whose click runs `op` of PruebaUi on `target`.
UiButton& Boton(World& world, GameObject& canvas, const char* name, Vec2 offset, GameObject& target,
                const char* op) {
  return caza::escenas::BotonBasico(world, canvas, name, {UiAnchor::BottomRight, offset, kBoton},
                                    "button_fire")
      .OnClick({&target, "PruebaUi", op});
}

// Two clips with one transition each way: "Walk" true leads to Camina and false leads back to
// Quieto.
std::shared_ptr<const AnimatorController> Caminar() {
  auto c = std::make_shared<AnimatorController>();
  c->Bool("Walk");
  c->Clip({"Quieto", {{"player/idle", 0.2f}}});
  c->Clip({"Camina", {{"player/walk0", 0.12f}, {"player/walk1", 0.12f}}});
  c->Transition({"Quieto", "Camina", {{"Walk", true}}});
  c->Transition({"Camina", "Quieto", {{"Walk", false}}});
  return c;
}

void Build(World& world) {
  // The test buttons all target this object, as it holds the PruebaUi they call.
  GameObject& control = world.CreateObject("Controlador");
  auto* prueba = control.Add<PruebaUi>();

  GameObject& jugador = world.CreateObject("Jugador");
  prueba->sprite = jugador.Add<Sprite>();
  prueba->animator = jugador.Add<Animator>();
  prueba->animator->SetController(Caminar());

  // A range ring and a marker, drawn by the line and mesh components under the character.
  GameObject& anillo = world.CreateObject("Anillo");
  auto* linea = anillo.Add<LineRenderer>();
  linea->color = {0.3f, 0.9f, 0.5f, 0.8f};
  // Joins the last point to the first; without it the ring would lack its final segment.
  linea->loop = true;
  linea->sortingOrder = -1;
  constexpr int kPuntos = 24;
  constexpr float kRadio = 2.5f;
  linea->SetPositionCount(kPuntos);
  for (int i = 0; i < kPuntos; ++i) {
    // 24 points stand 15 degrees apart. For i = 6 the angle is a quarter turn, which gives the
    // point (0, 2.5). The cast keeps the division from being done in integers.
    const float a = 2.0f * 3.14159265f * static_cast<float>(i) / kPuntos;
    linea->SetPosition(i, {kRadio * std::cos(a), kRadio * std::sin(a), 0});
  }
  GameObject& marca = world.CreateObject("Marca");
  marca.SetPosition(Vec3{3.5f, 1.5f, 0});
  auto* disco = marca.Add<Mesh>();
  disco->color = {0.9f, 0.4f, 0.2f, 1};
  disco->size = 0.8f;

  GameObject& canvas = world.CreateObject("Canvas");
  canvas.Add<Canvas>();
  GameObject& texto = world.CreateObject("Mensaje", &canvas);
  prueba->mensaje = texto.Add<UiText>();
  prueba->mensaje->text = "Hola";
  prueba->mensaje->Place(UiAnchor::Top, {0, 40}, {800, 80});

  // The row steps 200 to the left per button; at 160 wide, that leaves gaps of 40.
  UiButton& cambiar = Boton(world, canvas, "BotonCambiar", {-40, -40}, control, "Cambiar");
  // Press and release go to their own counters, apart from the click's text, so the three events
  // can be told apart.
  cambiar.OnPress({&control, "PruebaUi", "Pulsa"}).OnRelease({&control, "PruebaUi", "Suelta"});
  Boton(world, canvas, "BotonOculto", {-240, -40}, control, "Oculto").Object().SetActive(false);
  Boton(world, canvas, "BotonTapado", {-440, -40}, control, "Tapado");
  Boton(world, canvas, "BotonBloqueado", {-640, -40}, control, "Bloqueado").interactable = false;
  // Drawn after the covered button, over it: it takes the pointers meant for it.
  GameObject& cubierta = world.CreateObject("Cubierta", &canvas);
  // At 200 wide and shifted by 20, it reaches 20 past the 160 button on each side, and stays clear
  // of the neighbours 40 away.
  cubierta.Add<UiImage>()->Place(UiAnchor::BottomRight, {-420, -20}, {200, 200});

  GameObject& stick = world.CreateObject("Joystick", &canvas);
  auto* j = stick.Add<UiJoystick>();
  j->Place(UiAnchor::BottomLeft, {60, -60}, {300, 300});
  j->image = "joystick_base";
  j->thumbImage = "joystick_thumb";
  j->deadZone = 0.1f;
  // Until this is set, OnFrame returns early.
  prueba->joystick = j;
}

}  // namespace

void caza::escenas::InstalarSandboxUi() {
  RegistrarClase();
  Library::DefineScene("SandboxUi", Build);
  // Keys for trying shortcuts: K clicks the live button, M the locked one (which must not react).
  InputMap::Bind(acciones::kKnife, {"BotonCambiar"});
  InputMap::Bind(acciones::kMute, {"BotonBloqueado"});
}
