// Reading a level's map file from the game's data folder; what the reader finds wrong goes to
// the debug log.
#include <fstream>
#include <iterator>
#include <string>

#include "niveles/Mapa.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlGameData.h"

namespace caza {
namespace {

struct Ubicacion {
  const char* carpeta;
  const char* extension;
};
constexpr Ubicacion kMapas{"/levels/", ".txt"};

}  // namespace

Mapa CargarMapa(std::string_view nivel, bool esNivel) {
  const std::string ruta =
      engine::GameDataDir() + kMapas.carpeta + std::string(nivel) + kMapas.extension;
  std::ifstream archivo(ruta, std::ios::binary);
  std::string texto;
  Mapa mapa;
  if (!archivo) {
    // An empty map, said in one line rather than the reader's "no grid".
    mapa = LeerMapa("", nivel);
    mapa.avisos = {std::string(nivel) + ": cannot read " + ruta + "; the level is empty"};
  } else {
    // One byte past the limit is enough for the reader to say the file is too large.
    texto.resize(kLimitesDeMapa.bytes + 1);
    archivo.read(texto.data(), static_cast<std::streamsize>(texto.size()));
    texto.resize(static_cast<size_t>(archivo.gcount()));
    mapa = LeerMapa(texto, nivel, esNivel);
  }
  for (const std::string& aviso : mapa.avisos)
    engine::LogWarn("map ", aviso);
  return mapa;
}

}  // namespace caza
