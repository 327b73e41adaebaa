#include "comun/DestelloDeGolpe.h"

#include "comun/Mensajes.h"
#include "comun/SumaSegura.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace caza {
namespace {

// The flash: full white, then half, then gone; short enough to read as one blink.
struct Destello {
  float fuerte;
  double primero;  ///< Seconds at full white.
  float medio;
  double segundo;  ///< Seconds at half.
};
constexpr Destello kDestello{.fuerte = 1.0f, .primero = 0.06, .medio = 0.5f, .segundo = 0.06};

}  // namespace

void DestelloDeGolpe::Describe(engine::ClassBuilder<DestelloDeGolpe>& c) {
  // The hit sound is left out: it is optional, and a listed template must name one.
  c.Field("Golpes", &DestelloDeGolpe::Golpes)
      .Message(mensajes::kDanoEnemy, &DestelloDeGolpe::DanoEnemy)
      .Message(mensajes::kDanoPlayer, &DestelloDeGolpe::DanoPlayer)
      .Operation("Destellar", &DestelloDeGolpe::Destellar);
}

void DestelloDeGolpe::DanoEnemy(float Dano) {
  (void)Dano;
  Destellar();
}

void DestelloDeGolpe::DanoPlayer(int32_t Dano) {
  (void)Dano;
  Destellar();
}

void DestelloDeGolpe::Fijar(float fuerza) {
  if (Sprites.empty()) {
    if (engine::Sprite* s = Object().Get<engine::Sprite>())
      s->flash = fuerza;
    return;
  }
  for (const engine::Handle<engine::Sprite>& h : Sprites) {
    if (engine::Sprite* s = h.Get())
      s->flash = fuerza;
  }
}

void DestelloDeGolpe::Destellar() {
  Golpes = SumaSegura(Golpes, 1);
  if (SonidoGolpe)
    GetWorld().Instantiate(SonidoGolpe);
  StopAllRoutines();
  Apagar();
}

engine::Routine DestelloDeGolpe::Apagar() {
  Fijar(kDestello.fuerte);
  co_await engine::Wait(kDestello.primero);
  Fijar(kDestello.medio);
  co_await engine::Wait(kDestello.segundo);
  Fijar(0);
}

}  // namespace caza
