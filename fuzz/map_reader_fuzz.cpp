// Arbitrary bytes into the map reader, as a level and as a sandbox. Besides surviving every
// input, the layout must be one a level can build without looking twice: the grid within the
// size limit and its cell lists as long as the grid, every marker on a walkable cell of the
// grid, every reset area and zone inside the map, indices that point into their lists, a
// warning line for each problem naming the map; and the walls' merged rectangles must cover
// exactly the solid cells. Any broken promise aborts, so the fuzzer reports it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "niveles/Mapa.h"
#include "platform/core/GridRects.h"

namespace {

using caza::Mapa;
using engine::Vec2;

void Check(bool promise) {
  if (!promise)
    std::abort();
}

bool Dentro(const Mapa& m, Vec2 p) {
  return p.x >= m.limites.minimo.x && p.x <= m.limites.maximo.x && p.y >= m.limites.minimo.y &&
         p.y <= m.limites.maximo.y;
}

// The marker's cell (markers sit at cell centres) is inside the grid and walkable.
void CheckMarcador(const Mapa& m, Vec2 p) {
  Check(Dentro(m, p));
  const int x = static_cast<int>(p.x - m.limites.minimo.x);
  const int y = static_cast<int>(m.limites.maximo.y - p.y);
  Check(m.Transitable(x, y));
  Check(m.Celda(x, y).Centro() == p);
}

void CheckArea(const Mapa& m, const caza::Rectangulo& r) {
  Check(Dentro(m, r.minimo) && Dentro(m, r.maximo));
  Check(r.minimo.x < r.maximo.x && r.minimo.y < r.maximo.y);
}

void CheckMapa(const Mapa& m, std::string_view nombre) {
  const int lado = caza::kLimitesDeMapa.lado;
  Check(m.ancho >= 0 && m.ancho <= lado && m.alto >= 0 && m.alto <= lado);
  const size_t celdas = static_cast<size_t>(m.ancho) * static_cast<size_t>(m.alto);
  Check(m.muro.size() == celdas && m.decoracion.size() == celdas);
  Check(m.Vacio() == (celdas == 0));
  Check(!m.imagenSuelo.empty() && !m.imagenMuro.empty());
  for (int16_t d : m.decoracion)
    Check(d >= -1 && d < static_cast<int>(m.imagenesDecoracion.size()));
  for (uint8_t c : m.muro)
    Check(c <= 2);
  for (const std::vector<Vec2>* lista : {&m.inicios, &m.barriles, &m.computadores}) {
    for (Vec2 p : *lista)
      CheckMarcador(m, p);
  }
  for (const caza::Temporizador& t : m.temporizadores) {
    CheckMarcador(m, t.posicion);
    Check(t.Tiempo >= 0);
  }
  for (size_t e = 0; e < m.enemigos.size(); ++e) {
    CheckMarcador(m, m.enemigos[e].posicion);
    const int z = m.enemigos[e].zona;
    Check(z >= -1 && z < static_cast<int>(m.zonas.size()));
    if (z >= 0) {
      const std::vector<int>& de = m.zonas[static_cast<size_t>(z)].enemigos;
      Check(std::find(de.begin(), de.end(), static_cast<int>(e)) != de.end());
    }
  }
  for (const caza::ZonaDeDespertar& z : m.zonas) {
    if (!z.enemigos.empty())
      CheckArea(m, z.area);
    for (int e : z.enemigos)
      Check(e >= 0 && e < static_cast<int>(m.enemigos.size()));
  }
  for (const caza::AreaDeReinicio& r : m.reinicios) {
    CheckArea(m, r.area);
    Check(Dentro(m, {r.DarPosX, r.DarPosY}));
  }
  for (const std::string& aviso : m.avisos)
    Check(aviso.size() > nombre.size() && aviso.compare(0, nombre.size(), nombre) == 0);

  std::vector<int> cubierta(celdas, 0);
  for (const engine::GridRect& r : engine::MergeCells(m.ancho, m.alto, m.muro)) {
    Check(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= m.ancho &&
          r.y + r.h <= m.alto);
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x)
        ++cubierta[static_cast<size_t>(y) * static_cast<size_t>(m.ancho) + static_cast<size_t>(x)];
    }
  }
  for (size_t i = 0; i < celdas; ++i)
    Check(cubierta[i] == (m.muro[i] != 0 ? 1 : 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  CheckMapa(caza::LeerMapa(texto, "fuzz"), "fuzz");
  CheckMapa(caza::LeerMapa(texto, "fuzz", false), "fuzz");
  return 0;
}
