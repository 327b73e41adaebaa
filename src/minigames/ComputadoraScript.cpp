#include "minigames/ComputadoraScript.h"

#include "comun/Etiquetas.h"
#include "comun/Pantalla.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"

namespace caza {
namespace {

constexpr const char* kQuien = "ComputadoraScript";

}  // namespace

void ComputadoraScript::Describe(engine::ClassBuilder<ComputadoraScript>& c) {
  c.Field("NumeroDeComputador", &ComputadoraScript::NumeroDeComputador)
      .Field("SignoExclamacion", &ComputadoraScript::SignoExclamacion);
}

void ComputadoraScript::OnTriggerBegin(engine::Collider& other) {
  if (other.Object().tag != etiquetas::kPlayer)
    return;
  MostrarEnPantalla(ElementoDePantalla::BotonHackear, true, kQuien);
  if (Pantalla* pantalla = PantallaActual())
    pantalla->FijarComputadoraActiva(NumeroDeComputador);
}

// Whoever leaves, the button goes: an enemy or a bullet crossing the area hides it too, until
// the player next walks in.
void ComputadoraScript::OnTriggerEnd(engine::Collider& other) {
  (void)other;
  MostrarEnPantalla(ElementoDePantalla::BotonHackear, false, kQuien);
}

}  // namespace caza
