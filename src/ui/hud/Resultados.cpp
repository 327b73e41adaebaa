#include "ui/hud/Resultados.h"

#include <array>
#include <string>

#include "ui/ResultadosRonda.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;

struct Fila {
  const char* nombre;
  const char* etiqueta;
  engine::Handle<engine::UiText> ResultadosRonda::*valor;
};
constexpr std::array<Fila, 4> kFilas{{
    {"ResultadoEnemigos", "Enemigos derrotados", &ResultadosRonda::TextoEnemigos},
    {"ResultadoMonedas", "Monedas ganadas", &ResultadosRonda::TextoMonedas},
    {"ResultadoComputadoras", "Computadoras hackeadas", &ResultadosRonda::TextoComputadoras},
    {"ResultadoTiempo", "Tiempo", &ResultadosRonda::TextoTiempo},
}};

struct Medidas {
  float margen, ancho, anchoEstrecho, anchoValor, alto, paso, letra;
};
// Read at a phone's size: the letters as large as the panel's buttons' second size.
constexpr Medidas kMedidas{
    .margen = 48,
    .ancho = 800,
    .anchoEstrecho = 460,  // a narrow window's labels, their letters smaller to fit
    .anchoValor = 170,
    .alto = 76,
    .paso = 80,
    .letra = 66};

constexpr engine::Color kEtiqueta{0.80f, 0.84f, 0.90f, 1};
constexpr engine::Color kValor{1, 0.82f, 0.35f, 1};  // the coins' gold

}  // namespace

float CrearResultados(Lienzo& l, engine::GameObject& ventana, float arriba) {
  auto* resultados = l.objeto.Add<ResultadosRonda>();
  float y = arriba;
  for (const Fila& f : kFilas) {
    const Sitio ancho{UiAnchor::TopLeft, {kMedidas.margen, y}, {kMedidas.ancho, kMedidas.alto}};
    const Sitio estrecho{
        UiAnchor::TopLeft, {kMedidas.margen, y}, {kMedidas.anchoEstrecho, kMedidas.alto}};
    engine::UiText& etiqueta = Texto(l, ventana, std::string(f.nombre) + "Etiqueta", f.etiqueta,
                                     ancho, kMedidas.letra, engine::UiAlign::Left);
    Adaptar(l, etiqueta, ancho, estrecho);
    etiqueta.color = kEtiqueta;
    engine::UiText& valor =
        Texto(l, ventana, f.nombre, "",
              {UiAnchor::TopRight, {-kMedidas.margen, y}, {kMedidas.anchoValor, kMedidas.alto}},
              kMedidas.letra, engine::UiAlign::Right);
    valor.color = kValor;
    resultados->*f.valor = &valor;
    y += kMedidas.paso;
  }
  return y;
}

}  // namespace caza::escenas
