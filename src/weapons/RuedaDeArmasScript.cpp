#include "weapons/RuedaDeArmasScript.h"

#include "platform/core/GameObject.h"
#include "weapons/ArmasTabla.h"

namespace caza {
namespace {}  // namespace

void RuedaDeArmasScript::Describe(engine::ClassBuilder<RuedaDeArmasScript>& c) {
  c.Current("ruedaDeArmasScript", &RuedaDeArmasScript::ruedaDeArmasScript)
      .Operation("VerificarArmasCompradas", &RuedaDeArmasScript::VerificarArmasCompradas);
  for (size_t i = 0; i < kNumeroDeArmas; ++i) {
    const ArmaFila& f = kArmas[i];
    c.Field(f.casilla, &RuedaDeArmasScript::Casillas, i);
    if (f.bloqueo)
      c.Field(f.casillaBloqueada, &RuedaDeArmasScript::Bloqueos, i);
  }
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
