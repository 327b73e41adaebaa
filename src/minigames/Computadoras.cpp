// The computers of a level and the spawner that switches three of them on.
#include "minigames/Computadoras.h"

#include <memory>
#include <string>

#include "comun/Piezas.h"
#include "minigames/ComputadorSpawnerScript.h"
#include "minigames/ComputadoraScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"

namespace caza::escenas {
namespace {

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

}  // namespace caza::escenas
