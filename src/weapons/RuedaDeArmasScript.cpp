#include "weapons/RuedaDeArmasScript.h"

#include <array>

#include "platform/core/GameObject.h"

namespace caza {
namespace {

struct Candado {
  int32_t numero;
  engine::ObjectHandle RuedaDeArmasScript::*boton;
  engine::ObjectHandle RuedaDeArmasScript::*bloqueo;
};
constexpr std::array<Candado, 4> kCandados{{
    {2, &RuedaDeArmasScript::Arma2, &RuedaDeArmasScript::Arma2Bloqueada},
    {3, &RuedaDeArmasScript::Arma3, &RuedaDeArmasScript::Arma3Bloqueada},
    {4, &RuedaDeArmasScript::Arma4, &RuedaDeArmasScript::Arma4Bloqueada},
    {5, &RuedaDeArmasScript::Arma5, &RuedaDeArmasScript::Arma5Bloqueada},
}};

}  // namespace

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
  for (const Candado& c : kCandados) {
    if (c.numero != Numero)
      continue;
    if (engine::GameObject* boton = (this->*c.boton).Get())
      boton->SetActive(true);
    if (engine::GameObject* bloqueo = (this->*c.bloqueo).Get())
      bloqueo->SetActive(false);
  }
}

}  // namespace caza
