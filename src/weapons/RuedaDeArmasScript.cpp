#include "weapons/RuedaDeArmasScript.h"

#include "platform/core/GameObject.h"
#include "weapons/ArmasTabla.h"

namespace caza {
namespace {}  // namespace

void RuedaDeArmasScript::Describe(engine::ClassBuilder<RuedaDeArmasScript>& c) {
  c.Current("ruedaDeArmasScript", &RuedaDeArmasScript::ruedaDeArmasScript)
      .Operation("VerificarArmasCompradas", &RuedaDeArmasScript::VerificarArmasCompradas);
  for (const ArmaFila& f : kArmas) {
    c.Field(f.casilla, f.boton);
    if (f.bloqueo)
      c.Field(f.casillaBloqueada, f.bloqueo);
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
  if (engine::GameObject* boton = (this->*fila->boton).Get())
    boton->SetActive(true);
  if (engine::GameObject* bloqueo = (this->*fila->bloqueo).Get())
    bloqueo->SetActive(false);
}

}  // namespace caza
