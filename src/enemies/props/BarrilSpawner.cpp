#include "enemies/props/BarrilSpawner.h"

#include <set>

#include "enemies/props/BarrilTabla.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace caza {
void BarrilSpawner::Describe(engine::ClassBuilder<BarrilSpawner>& c) {
  c.Field("Barril", &BarrilSpawner::Barril)
      .Field("BarrilSapawPoints", &BarrilSpawner::BarrilSapawPoints)
      .Field("NumeroRandom", &BarrilSpawner::NumeroRandom);
}

void BarrilSpawner::Colocar(engine::GameObject& punto) {
  GetWorld().Instantiate(Barril, punto.Position(), 0);
  punto.SetActive(false);
}

// Draws among all the listed spots and skips the used (inactive) ones until six are placed. That
// draw only ends when six distinct spots are active, so the spots are counted first: with fewer,
// every active spot gets one barrel in list order and a line says so.
void BarrilSpawner::OnFirstFrame() {
  std::set<engine::GameObject*> activos;
  for (const engine::ObjectHandle& h : BarrilSapawPoints) {
    if (h && h->ActiveInScene())
      activos.insert(h.Get());
  }
  if (static_cast<int>(activos.size()) < kBarriles.porNivel) {
    engine::LogWarn("BarrilSpawner: ", activos.size(), " active barrel spots of ",
                    BarrilSapawPoints.size(), " listed, fewer than ", kBarriles.porNivel,
                    "; one barrel on each");
    for (const engine::ObjectHandle& h : BarrilSapawPoints) {
      if (h && h->ActiveInScene())
        Colocar(*h);
    }
    return;
  }
  const int puntos = static_cast<int>(BarrilSapawPoints.size());
  int contador = 0;
  while (contador < kBarriles.porNivel) {
    NumeroRandom = engine::Random::Range(0, puntos);
    engine::GameObject* punto = BarrilSapawPoints[static_cast<size_t>(NumeroRandom)].Get();
    if (punto && punto->ActiveInScene()) {
      Colocar(*punto);
      ++contador;
    }
  }
}

}  // namespace caza
