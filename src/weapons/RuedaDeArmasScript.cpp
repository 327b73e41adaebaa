/*
 * Publishes the current weapon wheel through a class-level handle and unlocks its buttons on
 * request. The weapons table links a weapon number to the wheel's fields: each row holds pointers
 * to members, which are applied to this wheel to reach the button and its lock overlay.
 */
#include "weapons/RuedaDeArmasScript.h"

#include "platform/core/GameObject.h"
#include "weapons/ArmasTabla.h"

namespace caza {
namespace {}  // namespace

void RuedaDeArmasScript::Describe(engine::ClassBuilder<RuedaDeArmasScript>& c) {
  c.Current("ruedaDeArmasScript", &RuedaDeArmasScript::ruedaDeArmasScript)
      .Field("Arma1", &RuedaDeArmasScript::Arma1)
      .Field("Arma2", &RuedaDeArmasScript::Arma2)
      .Field("Arma3", &RuedaDeArmasScript::Arma3)
      .Field("Arma4", &RuedaDeArmasScript::Arma4)
      .Field("Arma5", &RuedaDeArmasScript::Arma5)
      .Field("Arma2Bloqueada", &RuedaDeArmasScript::Arma2Bloqueada)
      .Field("Arma3Bloqueada", &RuedaDeArmasScript::Arma3Bloqueada)
      .Field("Arma4Bloqueada", &RuedaDeArmasScript::Arma4Bloqueada)
      .Field("Arma5Bloqueada", &RuedaDeArmasScript::Arma5Bloqueada)
      .Operation("VerificarArmasCompradas", &RuedaDeArmasScript::VerificarArmasCompradas);
}

void RuedaDeArmasScript::OnCreate() {
  ruedaDeArmasScript = this;
}

void RuedaDeArmasScript::VerificarArmasCompradas(int32_t Numero) {
  // Only a weapon that can be locked can be unlocked: the revolver's button is never touched.
  const ArmaFila* fila = FilaDeArma(Numero);
  if (!fila || !fila->bloqueo)
    return;
  // Button and overlay are checked separately, so a wheel lacking one of them in its scene data
  // still gets the other one switched.
  if (engine::GameObject* boton = (this->*fila->boton).Get())
    boton->SetActive(true);
  if (engine::GameObject* bloqueo = (this->*fila->bloqueo).Get())
    bloqueo->SetActive(false);
}

}  // namespace caza
