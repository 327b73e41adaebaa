#include "progress/Preferencias.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace caza {
namespace {

// Far more than the file ever holds; anything longer is not this file.
constexpr size_t kTamanoMaximo = 4096;
constexpr const char* kCabecera = "# Preferencias del jugador (no es una partida guardada)\n";
// What a damaged file is kept as before the game first replaces it.
constexpr const char* kSufijoIlegible = ".ilegible";

struct Entrada {
  const char* nombre;
  bool Preferencias::*si = nullptr;
  int32_t Preferencias::*numero = nullptr;
};
constexpr Entrada kEntradas[] = {
    {"manoIzquierda", &Preferencias::manoIzquierda, nullptr},
    {"joystickFlotante", &Preferencias::joystickFlotante, nullptr},
    {"volumenMusica", nullptr, &Preferencias::volumenMusica},
    {"volumenEfectos", nullptr, &Preferencias::volumenEfectos},
    {"pistaMoverVista", &Preferencias::pistaMoverVista, nullptr},
    {"pistaDispararVista", &Preferencias::pistaDispararVista, nullptr},
    {"pistaHackearVista", &Preferencias::pistaHackearVista, nullptr},
};

// The whole text must be a number from 0 to `maximo`. from_chars stops at the first character that
// doesn't fit, so the end check refuses "7x"; an empty text is an error, and "-1" parses but fails
// the range test.
std::optional<int32_t> Numero(std::string_view texto, int32_t maximo) {
  int32_t n = 0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  if (error != std::errc{} || fin != texto.data() + texto.size() || n < 0 || n > maximo)
    return std::nullopt;
  return n;
}

// A name the game might write in a later version: letters and digits, starting with a letter.
bool EsNombre(std::string_view s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s.front())))
    return false;
  for (char c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c)))
      return false;
  }
  return true;
}

std::string_view SinBlancos(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  // The '\r' is dropped at the end only, which lets files with Windows line endings parse.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<Preferencias> LeerPreferencias(std::string_view texto, std::string& motivo) {
  Preferencias p;
  // The game writes every line whole with its newline, so text that stops short of one was cut.
  // An empty file says nothing, and is read as such.
  if (!texto.empty() && texto.back() != '\n') {
    motivo = "the last line is cut short";
    return std::nullopt;
  }
  std::set<std::string_view> vistas;
  int numeroDeLinea = 0;
  while (!texto.empty()) {
    const size_t salto = texto.find('\n');
    const std::string_view linea = SinBlancos(texto.substr(0, salto));
    texto = salto == std::string_view::npos ? std::string_view{} : texto.substr(salto + 1);
    ++numeroDeLinea;
    if (linea.empty() || linea.front() == '#')
      continue;
    const size_t espacio = linea.find_first_of(" \t");
    const std::string_view nombre = linea.substr(0, espacio);
    const std::string_view valor =
        espacio == std::string_view::npos ? std::string_view{} : SinBlancos(linea.substr(espacio));
    const Entrada* entrada = nullptr;
    for (const Entrada& e : kEntradas) {
      if (nombre == e.nombre)
        entrada = &e;
    }
    // A line of a later version (a name and a whole number) is skipped; anything else, such
    // as stray bytes or the text stored in another encoding, is damage.
    if (!entrada && EsNombre(nombre) && Numero(valor, std::numeric_limits<int32_t>::max())) {
      engine::LogInfo("preferences: line ", numeroDeLinea, " names nothing known; skipped");
      continue;
    }
    if (!entrada) {
      motivo = "line " + std::to_string(numeroDeLinea) + " is not a preference";
      return std::nullopt;
    }
    if (!vistas.insert(entrada->nombre).second) {
      motivo = "line " + std::to_string(numeroDeLinea) + ": " + std::string(nombre) + " twice";
      return std::nullopt;
    }
    const std::optional<int32_t> n = Numero(valor, entrada->si ? 1 : Preferencias::kVolumenMaximo);
    if (!n) {
      motivo = "line " + std::to_string(numeroDeLinea) + ": bad value for " + std::string(nombre);
      return std::nullopt;
    }
    if (entrada->si)
      p.*entrada->si = *n == 1;
    else
      p.*entrada->numero = *n;
  }
  return p;
}

// Writes each table row, defaults included. Values are not range-checked here: a volume of 11
// would be written, and LeerPreferencias would then refuse the file.
std::string EscribirPreferencias(const Preferencias& p) {
  std::string texto = kCabecera;
  for (const Entrada& e : kEntradas) {
    const int32_t valor = e.si ? static_cast<int32_t>(p.*e.si) : p.*e.numero;
    texto += std::string(e.nombre) + " " + std::to_string(valor) + "\n";
  }
  return texto;
}

namespace {
// The damaged file is linked aside at once (it stays in place until a change replaces it).
void ApartarDanado(const std::string& ruta) {
  const engine::FileResult copia = engine::Storage::KeepCopy(ruta, ruta + kSufijoIlegible);
  if (!copia)
    engine::LogWarn("preferences: cannot keep a copy of ", ruta, " (", copia.error, ")");
  else if (!copia.setAside.empty())
    engine::LogWarn("preferences: a copy of the damaged ", ruta, " is kept as ", copia.setAside);
}
}  // namespace

Preferencias CargarPreferencias() {
  const std::string ruta = engine::Storage::PathOf(kArchivoPreferencias);
  if (engine::Storage::KindOf(ruta) == engine::Storage::Kind::Missing) {
    engine::LogInfo("preferences: no file ", ruta, "; using the defaults");
    return {};
  }
  std::vector<uint8_t> bytes;
  if (const engine::FileResult leido = engine::Storage::ReadFile(ruta, kTamanoMaximo, bytes);
      !leido) {
    engine::LogWarn("preferences: cannot read ", ruta, " (", leido.error, "); using the defaults");
    if (engine::Storage::KindOf(ruta) == engine::Storage::Kind::Regular)
      ApartarDanado(ruta);
    return {};
  }
  std::string motivo;
  const std::optional<Preferencias> p = LeerPreferencias(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), motivo);
  if (!p) {
    engine::LogWarn("preferences: ", ruta, " is damaged (", motivo, "); using the defaults");
    ApartarDanado(ruta);
    return {};
  }
  return *p;
}

bool GuardarPreferencias(const Preferencias& p) {
  const std::string texto = EscribirPreferencias(p);
  const std::string ruta = engine::Storage::PathOf(kArchivoPreferencias);
  const engine::FileResult escrito = engine::Storage::WriteFile(
      ruta, std::span(reinterpret_cast<const uint8_t*>(texto.data()), texto.size()),
      ruta + kSufijoIlegible);
  if (!escrito)
    engine::LogWarn("preferences: cannot write ", ruta, " (", escrito.error, ")");
  return escrito.ok;
}

}  // namespace caza
