#include "niveles/RejillaDelNivel.h"

#include <cmath>
#include <utility>
#include <vector>

#include "niveles/Mapa.h"

namespace caza {

std::shared_ptr<const engine::WalkableGrid> RejillaDe(const Mapa& mapa) {
  std::vector<bool> caminable(static_cast<size_t>(mapa.ancho) * static_cast<size_t>(mapa.alto));
  // The map's rows run from the top, the grid's from the bottom.
  const auto indice = [&](int x, int y) {
    return static_cast<size_t>(mapa.alto - 1 - y) * static_cast<size_t>(mapa.ancho) +
           static_cast<size_t>(x);
  };
  for (int y = 0; y < mapa.alto; ++y) {
    for (int x = 0; x < mapa.ancho; ++x)
      caminable[indice(x, y)] = mapa.Transitable(x, y);
  }
  for (engine::Vec2 b : mapa.barriles) {
    const int x = static_cast<int>(std::floor(b.x - mapa.limites.minimo.x));
    const int y = static_cast<int>(std::floor(mapa.limites.maximo.y - b.y));
    if (mapa.Transitable(x, y))
      caminable[indice(x, y)] = false;
  }
  return std::make_shared<engine::WalkableGrid>(mapa.ancho, mapa.alto, 1.0f, mapa.limites.minimo,
                                                std::move(caminable));
}

}  // namespace caza
