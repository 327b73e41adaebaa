#include "minigames/TriggerContadorSalto.h"

#include <string>

#include "comun/AvisoPorEscena.h"
#include "comun/Etiquetas.h"
#include "comun/SumaSegura.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiButton.h"

namespace caza {
namespace {

struct Valores {
  int32_t meta;        ///< Points that complete the mini-game, also shown after the slash.
  float escalaParada;  ///< The time scale that freezes the mini-game.
};
constexpr Valores kValores{.meta = 30, .escalaParada = 0.0f};

void Activar(const engine::ObjectHandle& panel, const char* nombre) {
  if (engine::GameObject* o = panel.Get()) {
    o->SetActive(true);
  } else {
    AvisoPorEscena(std::string("TriggerContadorSalto: no ") + nombre);
  }
}

// Every button at or below `o`, hidden ones included.
void Deshabilitar(engine::GameObject& o) {
  // The search goes on below an object that has a button itself, so nested buttons are disabled
  // too.
  if (auto* boton = o.Get<engine::UiButton>())
    boton->interactable = false;
  for (engine::GameObject* hijo : o.Children())
    Deshabilitar(*hijo);
}

}  // namespace

void TriggerContadorSalto::Describe(engine::ClassBuilder<TriggerContadorSalto>& c) {
  c.Current("triggerContadorSalto", &TriggerContadorSalto::triggerContadorSalto)
      .Field("ContadorMiniJuegoSaltoText", &TriggerContadorSalto::ContadorMiniJuegoSaltoText)
      .Field("Contador", &TriggerContadorSalto::Contador)
      .Field("PantallaMiniJuegoCompletado", &TriggerContadorSalto::PantallaMiniJuegoCompletado)
      .Field("PantallaGameOver", &TriggerContadorSalto::PantallaGameOver)
      .Field("SonidoCoin", &TriggerContadorSalto::SonidoCoin)
      .Operation("CerrarMiniJuego", &TriggerContadorSalto::CerrarMiniJuego);
}

void TriggerContadorSalto::OnCreate() {
  // The trigger created last takes over the handle, and its own cerrado_ starts false, so
  // MiniJuegoCerrado answers false again after an earlier trigger was closed.
  triggerContadorSalto = this;
}

void TriggerContadorSalto::OnTriggerBegin(engine::Collider& other) {
  if (other.Object().tag != etiquetas::kObstaculo || cerrado_)
    return;
  Contador = SumaSegura(Contador, 1);
  const std::string texto = std::to_string(Contador) + "/" + std::to_string(kValores.meta);
  if (engine::UiText* t = ContadorMiniJuegoSaltoText.Get()) {
    t->text = texto;
  } else {
    AvisoPorEscena("TriggerContadorSalto: no ContadorMiniJuegoSaltoText");
  }
  GetWorld().Instantiate(SonidoCoin);
  if (Contador >= kValores.meta) {
    GetWorld().SetTimeScale(kValores.escalaParada);
    Activar(PantallaMiniJuegoCompletado, "PantallaMiniJuegoCompletado");
  }
}

void TriggerContadorSalto::CerrarMiniJuego() {
  if (cerrado_) {
    engine::LogDebug("TriggerContadorSalto.CerrarMiniJuego: already closed");
    return;
  }
  // The flag stays set for this object's lifetime; it is what makes a second call return early.
  cerrado_ = true;
  for (const engine::ObjectHandle* panel : {&PantallaMiniJuegoCompletado, &PantallaGameOver}) {
    // Either panel may be the one in use, so both are handled, and one that is not set is skipped
    // without a warning.
    if (engine::GameObject* o = panel->Get())
      Deshabilitar(*o);
  }
  engine::LogDebug("TriggerContadorSalto.CerrarMiniJuego: the mini-game stops at ", Contador, "/",
                   kValores.meta);
}

bool TriggerContadorSalto::MiniJuegoCerrado() {
  const TriggerContadorSalto* actual = triggerContadorSalto.Get();
  // With no live trigger the answer is false, so spawners keep running in a scene without one.
  return actual && actual->cerrado_;
}

}  // namespace caza
