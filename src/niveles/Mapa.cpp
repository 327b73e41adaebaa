#include "niveles/Mapa.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/assets/TextScan.h"
#include "platform/core/Log.h"

namespace caza {
namespace {

using engine::Vec2;

struct Caracteres {
  char muro, suelo, inicio, barril, computador, enemigo, despierto, comentario;
};
constexpr Caracteres kCar{'#', '.', 'P', 'B', 'C', 'E', 'A', ';'};
constexpr std::string_view kReservados = "#.PBCEA;";

struct Palabras {
  std::string_view suelo, muro, deco, reinicio, temporizador, zona, mapa, obstaculo, noCambiarX,
      noCambiarY;
};
constexpr Palabras kPal{.suelo = "suelo",
                        .muro = "muro",
                        .deco = "deco",
                        .reinicio = "reinicio",
                        .temporizador = "temporizador",
                        .zona = "zona",
                        .mapa = "mapa",
                        .obstaculo = "obstaculo",
                        .noCambiarX = "NoCambiarX",
                        .noCambiarY = "NoCambiarY"};

// What stands in a cell, as Mapa::muro holds it.
enum Base : uint8_t { kPiso = 0, kPared = 1, kObstaculo = 2 };

// Art used when the file names none, and the art of every reset area's cells.
struct ArteFijo {
  const char* suelo;
  const char* muro;
  const char* reinicio;
};
constexpr ArteFijo kArte{"floor", "wall", "reset_pad"};

// What a declared character stands for.
enum class Clase : uint8_t { Nada, Deco, Reinicio, Destino, Temporizador, Zona, EnemigoDeZona };
struct Declaracion {
  Clase clase = Clase::Nada;
  int indice = -1;       // into the decorations, reset areas, timers or zones
  uint8_t base = kPiso;  // what a decoration stands on
};

struct ReinicioLeido {
  char destino;
  bool noX, noY;
  int minX = 0, minY = 0, maxX = -1, maxY = -1;  // the area's cells; none yet while maxX < minX
  std::optional<std::pair<int, int>> celdaDestino = std::nullopt;
};
struct ZonaLeida {
  char enemigo;
  int minX = 0, minY = 0, maxX = -1, maxY = -1;
};

bool Imprimible(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b > 0x20 && b < 0x7f;
}

void Ampliar(int& minX, int& minY, int& maxX, int& maxY, int x, int y) {
  if (maxX < minX) {
    minX = maxX = x;
    minY = maxY = y;
    return;
  }
  minX = std::min(minX, x);
  maxX = std::max(maxX, x);
  minY = std::min(minY, y);
  maxY = std::max(maxY, y);
}

class Lector {
 public:
  Lector(std::string_view nombre, bool esNivel) : esNivel_(esNivel) { mapa_.nombre = nombre; }

  Mapa Leer(std::string_view texto) {
    if (texto.size() > kLimitesDeMapa.bytes) {
      Aviso("larger than ", kLimitesDeMapa.bytes, " bytes; only the first are read");
      texto = texto.substr(0, kLimitesDeMapa.bytes);
      cortado_ = true;
    }
    const std::vector<engine::TextLine> lineas = engine::SplitLines(texto);
    size_t i = 0;
    bool conMapa = false;
    for (; i < lineas.size(); ++i) {
      const std::vector<std::string_view> w = engine::SplitWords(lineas[i].text);
      if (w.empty() || w[0][0] == kCar.comentario)
        continue;
      if (w[0] == kPal.mapa && w.size() == 1) {
        conMapa = true;
        ++i;
        break;
      }
      Directiva(lineas[i].number, w);
    }
    if (!conMapa) {
      Aviso("no 'mapa' line, so no grid: the level is empty");
    } else {
      Cuadricula(lineas, i);
    }
    Completar();
    return std::move(mapa_);
  }

 private:
  template <class... A>
  void Aviso(const A&... partes) {
    mapa_.avisos.push_back(engine::detail::Concat(mapa_.nombre, ": ", partes...));
  }

  // A character a directive declares: printable, not one of the grid's own, not declared yet.
  bool Libre(int numero, std::string_view palabra) {
    if (palabra.size() != 1 || !Imprimible(palabra[0])) {
      Aviso("line ", numero, ": ", engine::Quote(palabra), " is not one printable character");
      return false;
    }
    const char c = palabra[0];
    if (kReservados.find(c) != std::string_view::npos) {
      Aviso("line ", numero, ": ", engine::QuoteChar(c), " already means something in the grid");
      return false;
    }
    if (tabla_[static_cast<unsigned char>(c)].clase != Clase::Nada) {
      Aviso("line ", numero, ": ", engine::QuoteChar(c), " is declared twice; the first holds");
      return false;
    }
    return true;
  }

  Declaracion& En(char c) { return tabla_[static_cast<unsigned char>(c)]; }

  void Directiva(int numero, const std::vector<std::string_view>& w) {
    const std::string_view d = w[0];
    if ((d == kPal.suelo || d == kPal.muro) && w.size() == 2) {
      (d == kPal.suelo ? mapa_.imagenSuelo : mapa_.imagenMuro) = std::string(w[1]);
    } else if (d == kPal.deco && w.size() == 4 &&
               (w[3] == kPal.muro || w[3] == kPal.obstaculo || w[3] == kPal.suelo)) {
      if (!Libre(numero, w[1]))
        return;
      const uint8_t base = w[3] == kPal.muro ? kPared : w[3] == kPal.obstaculo ? kObstaculo : kPiso;
      En(w[1][0]) = {Clase::Deco, Imagen(w[2]), base};
    } else if (d == kPal.reinicio && w.size() >= 3 && w.size() <= 5) {
      bool noX = false, noY = false;
      for (size_t k = 3; k < w.size(); ++k) {
        if (w[k] != kPal.noCambiarX && w[k] != kPal.noCambiarY) {
          Aviso("line ", numero, ": a reset area takes NoCambiarX and NoCambiarY, not ",
                engine::Quote(w[k]), "; the line is ignored");
          return;
        }
        (w[k] == kPal.noCambiarX ? noX : noY) = true;
      }
      if (w[1] == w[2]) {
        Aviso("line ", numero, ": a reset area and its target need two characters");
        return;
      }
      if (!Libre(numero, w[1]) || !Libre(numero, w[2]))
        return;
      const int n = static_cast<int>(reinicios_.size());
      reinicios_.push_back({.destino = w[2][0], .noX = noX, .noY = noY});
      En(w[1][0]) = {Clase::Reinicio, n};
      En(w[2][0]) = {Clase::Destino, n};
    } else if (d == kPal.temporizador && w.size() == 3) {
      const std::optional<float> segundos = engine::ParseFloat(w[2]);
      if (!segundos || *segundos < 0) {
        Aviso("line ", numero, ": ", engine::Quote(w[2]), " is not a number of seconds");
        return;
      }
      if (!Libre(numero, w[1]))
        return;
      tiempos_.push_back(*segundos);
      En(w[1][0]) = {Clase::Temporizador, static_cast<int>(tiempos_.size()) - 1};
    } else if (d == kPal.zona && w.size() == 3) {
      if (w[1] == w[2]) {
        Aviso("line ", numero, ": a zone and its enemies need two characters");
        return;
      }
      if (!Libre(numero, w[1]) || !Libre(numero, w[2]))
        return;
      const int n = static_cast<int>(zonas_.size());
      zonas_.push_back({.enemigo = w[2][0]});
      En(w[1][0]) = {Clase::Zona, n};
      En(w[2][0]) = {Clase::EnemigoDeZona, n};
    } else {
      Aviso("line ", numero, ": cannot read ", engine::Quote(w[0]),
            w.size() > 1 ? " with these words" : "", "; the line is ignored");
    }
  }

  int Imagen(std::string_view nombre) {
    auto& imagenes = mapa_.imagenesDecoracion;
    auto it = std::find(imagenes.begin(), imagenes.end(), nombre);
    if (it != imagenes.end())
      return static_cast<int>(it - imagenes.begin());
    imagenes.emplace_back(nombre);
    return static_cast<int>(imagenes.size()) - 1;
  }

  void Cuadricula(const std::vector<engine::TextLine>& lineas, size_t desde) {
    std::vector<std::string_view> filas;
    for (size_t i = desde; i < lineas.size(); ++i) {
      if (!lineas[i].text.empty() && lineas[i].text[0] == kCar.comentario)
        continue;
      filas.push_back(lineas[i].text);
    }
    while (!filas.empty() && filas.back().empty())
      filas.pop_back();
    const size_t lado = static_cast<size_t>(kLimitesDeMapa.lado);
    size_t ancho = 0;
    for (std::string_view f : filas)
      ancho = std::max(ancho, f.size());
    if (filas.size() > lado || ancho > lado) {
      // A file cut for its bytes has said so already.
      if (!cortado_)
        Aviso(ancho, " x ", filas.size(), " cells is more than ", lado,
              " a side; the rest is cut off");
      filas.resize(std::min(filas.size(), lado));
      ancho = std::min(ancho, lado);
    }
    if (filas.empty() || ancho == 0) {
      Aviso("the grid has no cells: the level is empty");
      return;
    }
    mapa_.ancho = static_cast<int>(ancho);
    mapa_.alto = static_cast<int>(filas.size());
    const size_t celdas = ancho * filas.size();
    mapa_.muro.assign(celdas, 0);
    mapa_.decoracion.assign(celdas, -1);
    const float izquierda = -static_cast<float>(mapa_.ancho) * 0.5f;
    const float arriba = static_cast<float>(mapa_.alto) * 0.5f;
    mapa_.limites = {{izquierda, -arriba}, {-izquierda, arriba}};

    int desiguales = 0, extranos = 0;
    std::optional<std::pair<int, int>> primerExtrano;
    char extrano = 0;
    for (size_t y = 0; y < filas.size(); ++y) {
      const std::string_view fila = filas[y].substr(0, std::min(filas[y].size(), ancho));
      if (fila.size() < ancho)
        ++desiguales;
      for (size_t x = 0; x < ancho; ++x) {
        const int cx = static_cast<int>(x), cy = static_cast<int>(y);
        // Short rows are closed with wall, so a ragged file still keeps the player inside.
        const char c = x < fila.size() ? fila[x] : kCar.muro;
        if (!Celda(cx, cy, c)) {
          if (++extranos == 1) {
            primerExtrano = {cx, cy};
            extrano = c;
          }
        }
      }
    }
    if (desiguales > 0)
      Aviso(desiguales, " rows shorter than the widest (", ancho, " cells) are closed with wall");
    if (extranos > 0)
      Aviso(extranos, " cells hold characters the map does not declare (the first, ",
            engine::QuoteChar(extrano), ", at column ", primerExtrano->first + 1, " row ",
            primerExtrano->second + 1, "); they are floor");
  }

  Vec2 Centro(int x, int y) const { return mapa_.Celda(x, y).Centro(); }

  // Fills one cell; false for a character nothing declares (left as floor).
  bool Celda(int x, int y, char c) {
    const size_t i =
        static_cast<size_t>(y) * static_cast<size_t>(mapa_.ancho) + static_cast<size_t>(x);
    if (c == kCar.muro) {
      mapa_.muro[i] = kPared;
      return true;
    }
    if (c == kCar.suelo)
      return true;
    if (c == kCar.inicio) {
      mapa_.inicios.push_back(Centro(x, y));
      return true;
    }
    if (c == kCar.barril) {
      mapa_.barriles.push_back(Centro(x, y));
      return true;
    }
    if (c == kCar.computador) {
      mapa_.computadores.push_back(Centro(x, y));
      return true;
    }
    if (c == kCar.enemigo || c == kCar.despierto) {
      mapa_.enemigos.push_back({.posicion = Centro(x, y), .despierto = c == kCar.despierto});
      return true;
    }
    const Declaracion& d = En(c);
    switch (d.clase) {
      case Clase::Deco:
        mapa_.muro[i] = d.base;
        mapa_.decoracion[i] = static_cast<int16_t>(d.indice);
        return true;
      case Clase::Reinicio: {
        ReinicioLeido& r = reinicios_[static_cast<size_t>(d.indice)];
        Ampliar(r.minX, r.minY, r.maxX, r.maxY, x, y);
        mapa_.decoracion[i] = static_cast<int16_t>(Imagen(kArte.reinicio));
        return true;
      }
      case Clase::Destino: {
        ReinicioLeido& r = reinicios_[static_cast<size_t>(d.indice)];
        if (!r.celdaDestino)
          r.celdaDestino = {x, y};
        return true;
      }
      case Clase::Temporizador:
        mapa_.temporizadores.push_back({Centro(x, y), tiempos_[static_cast<size_t>(d.indice)]});
        return true;
      case Clase::Zona: {
        ZonaLeida& z = zonas_[static_cast<size_t>(d.indice)];
        Ampliar(z.minX, z.minY, z.maxX, z.maxY, x, y);
        return true;
      }
      case Clase::EnemigoDeZona:
        mapa_.enemigos.push_back({.posicion = Centro(x, y), .zona = d.indice});
        return true;
      case Clase::Nada:
        break;
    }
    return false;
  }

  Rectangulo Caja(int minX, int minY, int maxX, int maxY) const {
    return {mapa_.Celda(minX, maxY).minimo, mapa_.Celda(maxX, minY).maximo};
  }

  // Turns what the grid gathered into the map's lists, and says what a level will miss.
  void Completar() {
    if (mapa_.Vacio()) {
      // Already said: there is no grid. Nothing else about it is worth a line.
      mapa_.imagenSuelo = kArte.suelo;
      mapa_.imagenMuro = kArte.muro;
      return;
    }
    if (mapa_.imagenSuelo.empty()) {
      Aviso("no 'suelo' line; the floor is ", kArte.suelo);
      mapa_.imagenSuelo = kArte.suelo;
    }
    if (mapa_.imagenMuro.empty()) {
      Aviso("no 'muro' line; the walls are ", kArte.muro);
      mapa_.imagenMuro = kArte.muro;
    }
    for (const ReinicioLeido& r : reinicios_) {
      if (r.maxX < r.minX || !r.celdaDestino) {
        Aviso("a reset area with ", r.maxX < r.minX ? "no cells" : "no target cell",
              " in the grid is left out");
        continue;
      }
      const Vec2 destino = Centro(r.celdaDestino->first, r.celdaDestino->second);
      mapa_.reinicios.push_back(
          {Caja(r.minX, r.minY, r.maxX, r.maxY), destino.x, destino.y, r.noX, r.noY});
    }
    // Zones keep their declared numbering (the enemies refer to it); a zone with no cells
    // keeps an empty rectangle and wakes nobody.
    for (const ZonaLeida& z : zonas_) {
      ZonaDeDespertar zona;
      if (z.maxX >= z.minX) {
        zona.area = Caja(z.minX, z.minY, z.maxX, z.maxY);
      } else {
        Aviso("a wake-up zone with no cells in the grid wakes nobody");
      }
      mapa_.zonas.push_back(zona);
    }
    for (size_t e = 0; e < mapa_.enemigos.size(); ++e) {
      LugarDeEnemigo& enemigo = mapa_.enemigos[e];
      if (enemigo.zona < 0)
        continue;
      ZonaDeDespertar& zona = mapa_.zonas[static_cast<size_t>(enemigo.zona)];
      if (zona.area.Tamano().x <= 0) {
        enemigo.zona = -1;
        continue;
      }
      zona.enemigos.push_back(static_cast<int>(e));
    }
    if (!esNivel_)
      return;
    if (mapa_.inicios.empty())
      Aviso("no player start point ('", kCar.inicio,
            "'): the player stays where the scene puts it");
    if (mapa_.barriles.size() < static_cast<size_t>(kLimitesDeMapa.barriles))
      Aviso("only ", mapa_.barriles.size(), " barrel spots ('", kCar.barril, "') for ",
            kLimitesDeMapa.barriles, " barrels: each spot there is gets one");
  }

  bool esNivel_;
  bool cortado_ = false;
  Mapa mapa_;
  std::array<Declaracion, 256> tabla_{};
  std::vector<ReinicioLeido> reinicios_;
  std::vector<float> tiempos_;
  std::vector<ZonaLeida> zonas_;
};

}  // namespace

bool Mapa::EsMuro(int x, int y) const {
  if (x < 0 || y < 0 || x >= ancho || y >= alto)
    return false;
  return muro[static_cast<size_t>(y) * static_cast<size_t>(ancho) + static_cast<size_t>(x)] != 0;
}

bool Mapa::Transitable(int x, int y) const {
  return x >= 0 && y >= 0 && x < ancho && y < alto && !EsMuro(x, y);
}

Rectangulo Mapa::Celda(int x, int y) const {
  const engine::Vec2 min{limites.minimo.x + static_cast<float>(x),
                         limites.maximo.y - static_cast<float>(y + 1)};
  return {min, min + engine::Vec2{1, 1}};
}

Mapa LeerMapa(std::string_view texto, std::string_view nombre, bool esNivel) {
  return Lector(nombre, esNivel).Leer(texto);
}

}  // namespace caza
