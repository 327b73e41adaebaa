#include "enemies/props/CoinsScript.h"

#include "comun/AvisoPorEscena.h"
#include "comun/Etiquetas.h"
#include "enemies/props/RecogidasTabla.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "progress/GameManager.h"

namespace caza {

void CoinsScript::Describe(engine::ClassBuilder<CoinsScript>& c) {
  c.Field("Cantidad", &CoinsScript::Cantidad)
      .Field("NumeroDandom", &CoinsScript::NumeroDandom)
      .Field("FuerzaUp", &CoinsScript::FuerzaUp)
      .Field("FuerzaDireccion", &CoinsScript::FuerzaDireccion)
      .Field("CoinSound", &CoinsScript::CoinSound);
}

void CoinsScript::OnCreate() {
  rb_ = Object().Get<engine::Rigidbody2D>();
  NumeroDandom =
      static_cast<float>(engine::Random::Range(kRecogidas.ladoDesde, kRecogidas.ladoHasta + 1));
  FuerzaUp = engine::Random::Range(kRecogidas.arriba.desde, kRecogidas.arriba.hasta);
  FuerzaDireccion = engine::Random::Range(kRecogidas.lado.desde, kRecogidas.lado.hasta);
}

void CoinsScript::OnFirstFrame() {
  if (engine::Rigidbody2D* rb = rb_.Get()) {
    const bool izquierda = NumeroDandom >= static_cast<float>(kRecogidas.ladoDesde) &&
                           NumeroDandom <= static_cast<float>(kRecogidas.ultimoIzquierda);
    const bool derecha = NumeroDandom > static_cast<float>(kRecogidas.ultimoIzquierda) &&
                         NumeroDandom <= static_cast<float>(kRecogidas.ladoHasta);
    if (izquierda || derecha) {
      rb->AddImpulse({0, FuerzaUp});
      rb->AddImpulse({izquierda ? -FuerzaDireccion : FuerzaDireccion, 0});
    }
  }
  ActivarColiciones();
}

engine::Routine CoinsScript::ActivarColiciones() {
  co_await engine::Wait(kRecogidas.vuelo);
  if (engine::Rigidbody2D* rb = rb_.Get())
    rb->SetType(engine::BodyType::Static);
}

void CoinsScript::OnTriggerBegin(engine::Collider& other) {
  if (other.Object().tag != etiquetas::kPlayer)
    return;
  if (GameManager* gm = Actual(GameManager::gameManager, "CoinsScript", "GameManager"))
    gm->SumarMonedas(Cantidad);
  GetWorld().Instantiate(CoinSound);
  Object().Remove();
}

}  // namespace caza
