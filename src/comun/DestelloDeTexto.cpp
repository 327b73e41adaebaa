#include "comun/DestelloDeTexto.h"

#include "comun/SumaSegura.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/UiElement.h"

namespace caza {
namespace {

// Three blinks between the warning colour and the label's own, in real time (the shops may be
// open over a paused game).
constexpr engine::Color kAviso{0.94f, 0.3f, 0.2f, 1};
constexpr int kParpadeos = 3;
constexpr double kMitad = 0.09;  // seconds of each half blink

}  // namespace

void DestelloDeTexto::Describe(engine::ClassBuilder<DestelloDeTexto>& c) {
  c.Field("Destellos", &DestelloDeTexto::Destellos)
      .Operation("Destellar", &DestelloDeTexto::Destellar);
}

void DestelloDeTexto::En(engine::GameObject* objeto) {
  if (DestelloDeTexto* d = objeto ? objeto->Get<DestelloDeTexto>() : nullptr)
    d->Destellar();
}

void DestelloDeTexto::Destellar() {
  // A label out of sight has nothing to show (and its routines would not run to restore it).
  if (!Object().ActiveInScene())
    return;
  Destellos = SumaSegura(Destellos, 1);
  // The label's own colour is taken when no blink is under way, so a second refusal during a
  // blink never keeps the warning colour as its own.
  if (!parpadeando_) {
    if (const engine::UiText* t = Object().Get<engine::UiText>())
      propio_ = t->color;
  }
  StopAllRoutines();
  Parpadeo();
}

void DestelloDeTexto::Pintar(bool aviso) {
  if (engine::UiText* t = Object().Get<engine::UiText>())
    t->color = aviso ? kAviso : propio_;
}

engine::Routine DestelloDeTexto::Parpadeo() {
  parpadeando_ = true;
  for (int i = 0; i < kParpadeos; ++i) {
    Pintar(true);
    co_await engine::WaitRealtime(kMitad);
    Pintar(false);
    co_await engine::WaitRealtime(kMitad);
  }
  parpadeando_ = false;
}

}  // namespace caza
