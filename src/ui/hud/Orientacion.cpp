#include "ui/hud/Orientacion.h"

#include <string>

#include "platform/ui/UiButton.h"
#include "ui/CanvasScript.h"
#include "ui/IndicadoresDeBorde.h"
#include "ui/PistasNivel.h"

namespace caza::escenas {
namespace {

// A dark plate under the hint, so it reads over any floor; it lets every touch through.
constexpr engine::Color kPlaca{0.06f, 0.07f, 0.11f, 0.82f};
constexpr engine::Color kTinta{1, 0.93f, 0.62f, 1};
constexpr float kLetra = 60;
constexpr float kMargen = 12;

// Enemies marked at once: more would crowd the edge more than they tell.
constexpr int kMarcasEnemigos = 4;

}  // namespace

void CrearPistas(Lienzo& l) {
  auto* pistas = l.objeto.Add<PistasNivel>();
  // Under the objective and the health, which hold the top of the screen.
  engine::UiImage& placa = Imagen(l, l.objeto, "CartelPista", "",
                                  {engine::UiAnchor::Top, {0, 228}, {1000, 144}}, kPlaca);
  placa.blocksPointer = false;
  engine::UiText& texto = Texto(l, placa.Object(), "TextoPista", "",
                                {engine::UiAnchor::Centre, {}, {1000, 144}}, kLetra);
  texto.Stretch(kMargen);
  texto.color = kTinta;
  placa.Object().SetActive(false);
  pistas->Cartel = &placa.Object();
  pistas->TextoPista = &texto;
  if (engine::GameObject* controles = l.canvas.Controles.Get()) {
    pistas->Joystick = controles->GetInChildren<engine::UiJoystick>();
    if (engine::GameObject* fuego = controles->FindChild("BotonDisparar"))
      pistas->BotonDisparar = fuego->Get<engine::UiButton>();
  }
}

}  // namespace caza::escenas

namespace caza::escenas {

void CrearIndicadores(Lienzo& l) {
  auto* indicadores = l.objeto.Add<IndicadoresDeBorde>();
  const auto flecha = [&](const std::string& nombre) {
    engine::UiImage& i = Imagen(l, l.objeto, nombre, "edge_arrow/e", {});
    i.blocksPointer = false;
    i.Object().SetActive(false);
    return engine::ObjectHandle(&i.Object());
  };
  indicadores->FlechaComputadora = flecha("FlechaComputadora");
  for (int i = 1; i <= kMarcasEnemigos; ++i)
    indicadores->MarcasEnemigos.push_back(flecha("MarcaEnemigo" + std::to_string(i)));
}

}  // namespace caza::escenas
