#include "enemies/DianaScript.h"

#include "comun/Mensajes.h"
#include "comun/SumaSegura.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace caza {
namespace {

constexpr double kDestello = 0.15;  // seconds a hit shows

}  // namespace

void DianaScript::Describe(engine::ClassBuilder<DianaScript>& c) {
  c.Field("Impactos", &DianaScript::Impactos)
      .Field("DanoRecibido", &DianaScript::DanoRecibido)
      .Field("UltimoDano", &DianaScript::UltimoDano)
      .Field("Velocidad", &DianaScript::Velocidad)
      .Field("Recorrido", &DianaScript::Recorrido)
      .Field("ColorNormal", &DianaScript::ColorNormal)
      .Field("ColorGolpe", &DianaScript::ColorGolpe)
      .Message(mensajes::kDanoEnemy, &DianaScript::DanoEnemy);
}

void DianaScript::DanoEnemy(float Dano) {
  Impactos = SumaSegura(Impactos, 1);
  DanoRecibido += Dano;
  UltimoDano = Dano;
  // A new hit restarts the flash rather than letting an older one end it early.
  StopAllRoutines();
  Destello();
}

engine::Routine DianaScript::Destello() {
  engine::Sprite* sprite = Object().Get<engine::Sprite>();
  if (sprite)
    sprite->color = ColorGolpe;
  co_await engine::Wait(kDestello);
  // Looked up again because the sprite may have gone during the wait.
  if (engine::Sprite* s = Object().Get<engine::Sprite>())
    s->color = ColorNormal;
}

void DianaScript::OnFrame() {
  if (Velocidad.x == 0 && Velocidad.y == 0)
    return;
  // Scaled by the frame's duration, so the drift speed does not depend on the frame rate.
  const engine::Vec2 paso = Velocidad * GetWorld().DeltaTime();
  Object().SetPosition(Object().Position().XY() + paso);
  recorrido_ += paso.Length();
  // With Velocidad (2, 0) and Recorrido 3 the target turns after about 1.5 s, then covers the same
  // distance back.
  if (Recorrido > 0 && recorrido_ >= Recorrido) {
    recorrido_ = 0;
    Velocidad = Velocidad * -1.0f;
  }
}

}  // namespace caza
