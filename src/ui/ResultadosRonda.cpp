#include "ui/ResultadosRonda.h"

#include <string>

#include "comun/SumaSegura.h"
#include "enemies/EnemyController.h"
#include "minigames/ComputadorSpawnerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "player/PlayerController.h"
#include "progress/GameManager.h"
#include "weapons/WeaponsScript.h"

namespace caza {
namespace {

constexpr int32_t kSegundosPorMinuto = 60;

void Poner(const engine::Handle<engine::UiText>& h, const std::string& texto) {
  if (engine::UiText* t = h.Get())
    t->text = texto;
}

// Minutes and seconds, "1:05"; a round is never long enough to need hours.
std::string Reloj(float segundos) {
  const int32_t total = static_cast<int32_t>(segundos);
  const int32_t s = total % kSegundosPorMinuto;
  return std::to_string(total / kSegundosPorMinuto) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

}  // namespace

void ResultadosRonda::Describe(engine::ClassBuilder<ResultadosRonda>& c) {
  c.Field("TextoEnemigos", &ResultadosRonda::TextoEnemigos)
      .Field("TextoMonedas", &ResultadosRonda::TextoMonedas)
      .Field("TextoComputadoras", &ResultadosRonda::TextoComputadoras)
      .Field("TextoTiempo", &ResultadosRonda::TextoTiempo)
      .Field("EnemigosDerrotados", &ResultadosRonda::EnemigosDerrotados)
      .Field("MonedasGanadas", &ResultadosRonda::MonedasGanadas)
      .Field("ComputadorasHackeadas", &ResultadosRonda::ComputadorasHackeadas)
      .Field("SegundosJugados", &ResultadosRonda::SegundosJugados);
}

// Runs after the game manager's first frame (it is made first), so the balance is the one the
// round starts with.
void ResultadosRonda::OnFirstFrame() {
  monedasVistas_ = GameManager::Monedas;
  Escribir();
}

// Coins are counted as they come in, so whatever else moves the balance, only earnings count.
void ResultadosRonda::OnFrame() {
  if (terminada_)
    return;
  if (GameManager::Monedas > monedasVistas_)
    MonedasGanadas = SumaSegura(MonedasGanadas, RestaSegura(GameManager::Monedas, monedasVistas_));
  monedasVistas_ = GameManager::Monedas;
  int32_t caidos = 0;
  if (const WeaponsScript* armas = WeaponsScript::weaponsScript.Get()) {
    for (const engine::ObjectHandle& h : armas->Enemigos) {
      const engine::GameObject* o = h.Get();
      const EnemyController* e = o ? o->Get<EnemyController>() : nullptr;
      if (e && e->Salud <= 0)
        ++caidos;
    }
  }
  EnemigosDerrotados = caidos;
  if (const GameManager* gm = GameManager::gameManager.Get())
    ComputadorasHackeadas = gm->ComputadorasHackeadas;
  if (PlayerController::Salud > 0)
    SegundosJugados += GetWorld().DeltaTime();
  else
    terminada_ = true;
  Escribir();
}

void ResultadosRonda::Escribir() const {
  Poner(TextoEnemigos, std::to_string(EnemigosDerrotados));
  std::string monedas = "+";
  monedas += std::to_string(MonedasGanadas);
  Poner(TextoMonedas, monedas);
  Poner(TextoComputadoras, std::to_string(ComputadorasHackeadas) + "/" +
                               std::to_string(ComputadorSpawnerScript::kComputadorasEncendidas));
  Poner(TextoTiempo, Reloj(SegundosJugados));
}

}  // namespace caza
