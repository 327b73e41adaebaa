#include "minigames/PinchoScript.h"

#include "comun/AvisoPorEscena.h"
#include "comun/Etiquetas.h"
#include "minigames/TriggerContadorSalto.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace caza {
namespace {

struct Valores {
  double vida;           ///< Seconds of game time before the obstacle removes itself.
  float giroHaciaAbajo;  ///< Degrees about z of an obstacle that travels down.
  float escalaParada;    ///< The time scale that freezes the mini-game.
};
constexpr Valores kValores{.vida = 9.0, .giroHaciaAbajo = 180.0f, .escalaParada = 0.0f};

// The three directions, applied in this order every frame.
struct Sentido {
  bool PinchoScript::*bandera;
  engine::Vec3 direccion;
};
constexpr Sentido kSentidos[] = {
    {&PinchoScript::Left, {-1, 0, 0}},
    {&PinchoScript::Right, {1, 0, 0}},
    {&PinchoScript::Down, {0, -1, 0}},
};

constexpr const char* kQuien = "PinchoScript";

}  // namespace

void PinchoScript::Describe(engine::ClassBuilder<PinchoScript>& c) {
  c.Field("Velocidad", &PinchoScript::Velocidad)
      .Field("Left", &PinchoScript::Left)
      .Field("Right", &PinchoScript::Right)
      .Field("Down", &PinchoScript::Down)
      .Field("SonidoError", &PinchoScript::SonidoError);
}

void PinchoScript::OnFirstFrame() {
  Object().Remove(kValores.vida);
  if (Down)
    Object().SetLocalRotation(kValores.giroHaciaAbajo);
}

void PinchoScript::OnFrame() {
  // Once the player has picked a way out the obstacles stand, so none can end the scene again.
  if (TriggerContadorSalto::MiniJuegoCerrado())
    return;
  const float dt = GetWorld().DeltaTime();
  for (const Sentido& s : kSentidos) {
    if (this->*s.bandera)
      Object().SetPosition(Object().Position() + s.direccion * (Velocidad * dt));
  }
}

void PinchoScript::OnTriggerBegin(engine::Collider& other) {
  if (other.Object().tag != etiquetas::kPlayer || TriggerContadorSalto::MiniJuegoCerrado())
    return;
  GetWorld().Instantiate(SonidoError);
  GetWorld().SetTimeScale(kValores.escalaParada);
  TriggerContadorSalto* contador =
      Actual(TriggerContadorSalto::triggerContadorSalto, kQuien, "TriggerContadorSalto");
  engine::GameObject* panel = contador ? contador->PantallaGameOver.Get() : nullptr;
  if (panel) {
    panel->SetActive(true);
  } else if (contador) {
    AvisoPorEscena("PinchoScript: the counting trigger has no PantallaGameOver");
  }
}

}  // namespace caza
