/*
 * Chooses which computers a level offers and retires the hacked ones, both by index into
 * Computadoras. The first frame makes this instance the current one and switches on a random set;
 * later calls take single computers out of play while leaving their objects active. A computer's
 * number is its place in the list, so reordering the list means renumbering the computers.
 */
#include "minigames/ComputadorSpawnerScript.h"

#include <algorithm>

#include "minigames/ComputadoraScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"

namespace caza {
namespace {

// An empty handle does not count as off, so it is neither included in the count nor accepted by
// the draw.
bool Apagada(const engine::ObjectHandle& computadora) {
  return computadora && !computadora->ActiveInScene();
}

}  // namespace

void ComputadorSpawnerScript::Describe(engine::ClassBuilder<ComputadorSpawnerScript>& c) {
  c.Current("computadorSpawnerScript", &ComputadorSpawnerScript::computadorSpawnerScript)
      .Field("Computadoras", &ComputadorSpawnerScript::Computadoras)
      .Field("NumeroRandom", &ComputadorSpawnerScript::NumeroRandom)
      .Operation("DesactivarComputadoraYaHackeada",
                 &ComputadorSpawnerScript::DesactivarComputadoraYaHackeada);
}

// Plan: draw an index over the whole list; a computer still off is switched on and counted, one
// already on (or gone) is drawn again. With fewer than 3 computers off the draw could never end,
// so it stops at as many as there are, and says so.
void ComputadorSpawnerScript::OnFirstFrame() {
  computadorSpawnerScript = this;
  const int32_t apagadas =
      static_cast<int32_t>(std::count_if(Computadoras.begin(), Computadoras.end(), Apagada));
  // With 5 computers off the target is 3, with 2 off it is 2. An empty list gives 0, so the loop
  // below is skipped and no index is drawn from nothing.
  const int32_t objetivo = std::min(kComputadorasEncendidas, apagadas);
  if (objetivo < kComputadorasEncendidas) {
    engine::LogWarn("ComputadorSpawnerScript on ", Object().name, ": only ", apagadas,
                    " of its computers are off; switching on ", objetivo, " instead of ",
                    kComputadorasEncendidas);
  }
  const int32_t total = static_cast<int32_t>(Computadoras.size());
  // The count rises only when a computer is switched on, so a repeated draw costs a turn but not a
  // computer.
  for (int32_t encendidas = 0; encendidas < objetivo;) {
    NumeroRandom = engine::Random::Range(0, total);
    engine::ObjectHandle& computadora = Computadoras[static_cast<size_t>(NumeroRandom)];
    if (!Apagada(computadora))
      continue;
    computadora->SetActive(true);
    ++encendidas;
  }
}

void ComputadorSpawnerScript::DesactivarComputadoraYaHackeada(int32_t Numero) {
  // Checked while still signed: cast to size_t, a negative number would become a huge index.
  if (Numero < 0 || Numero >= static_cast<int32_t>(Computadoras.size())) {
    engine::LogWarn("ComputadorSpawnerScript.DesactivarComputadoraYaHackeada: computer ", Numero,
                    " is outside the list of ", Computadoras.size(), "; ignored");
    return;
  }
  engine::GameObject* computadora = Computadoras[static_cast<size_t>(Numero)].Get();
  if (!computadora) {
    engine::LogWarn("ComputadorSpawnerScript.DesactivarComputadoraYaHackeada: computer ", Numero,
                    " is gone; ignored");
    return;
  }
  // The collider goes first, while the script is still enabled, because the script's OnTriggerEnd
  // is what hides the hack button.
  if (auto* caja = computadora->Get<engine::BoxCollider2D>())
    caja->SetEnabled(false);
  auto* script = computadora->Get<ComputadoraScript>();
  // The sign is reached through the script, so on a computer without a ComputadoraScript only the
  // collider is switched off.
  if (script && script->SignoExclamacion)
    script->SignoExclamacion->SetActive(false);
  if (script)
    script->SetEnabled(false);
}

}  // namespace caza
