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
  float margen, ancho, anchoValor, alto, paso, letra;
};
constexpr Medidas kMedidas{
    .margen = 44, .ancho = 480, .anchoValor = 200, .alto = 56, .paso = 62, .letra = 44};

constexpr engine::Color kEtiqueta{0.80f, 0.84f, 0.90f, 1};
constexpr engine::Color kValor{1, 0.82f, 0.35f, 1};  // the coins' gold

}  // namespace

float CrearResultados(Lienzo& l, engine::GameObject& ventana, float arriba) {
  auto* resultados = l.objeto.Add<ResultadosRonda>();
  float y = arriba;
  for (const Fila& f : kFilas) {
    engine::UiText& etiqueta =
        Texto(l, ventana, std::string(f.nombre) + "Etiqueta", f.etiqueta,
              {UiAnchor::TopLeft, {kMedidas.margen, y}, {kMedidas.ancho, kMedidas.alto}},
              kMedidas.letra, engine::UiAlign::Left);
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
