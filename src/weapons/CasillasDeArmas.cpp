#include "weapons/CasillasDeArmas.h"

#include "comun/SumaSegura.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "weapons/ArmasTabla.h"

namespace caza {
namespace {

// An empty slot's icon: the weapon's shape kept, its colour gone.
constexpr engine::Color kIconoVacio{0.45f, 0.45f, 0.5f, 0.55f};

// The padlock's shake: sideways offsets in reference pixels, one per step, ending at rest. Real
// time, so it shows whatever the time scale.
constexpr float kPasosSacudida[] = {10, -10, 8, -8, 4, -4, 0};
constexpr double kPasoSacudida = 0.035;

}  // namespace

void CasillasDeArmas::Describe(engine::ClassBuilder<CasillasDeArmas>& c) {
  c.Field("Sacudidas", &CasillasDeArmas::Sacudidas)
      .Operation("SacudirCandado", &CasillasDeArmas::SacudirCandado);
}

void CasillasDeArmas::OnFirstFrame() {
  for (size_t i = 0; i < kCasillas; ++i) {
    if (const engine::UiImage* icono = Iconos[i].Get())
      colorIcono_[i] = icono->color;
    if (const engine::UiImage* candado = Candados[i].Get())
      reposo_[i] = candado->position.x;
  }
}

bool CasillasDeArmas::Vacia(int32_t numero) const {
  const ArmaFila* fila = FilaDeArma(numero);
  return fila && vacia_[static_cast<size_t>(fila->numero - 1)];
}

void CasillasDeArmas::OnFrame() {
  for (size_t i = 0; i < kCasillas && i < kArmas.size(); ++i) {
    const bool vacia = *kArmas[i].municion <= 0;
    vacia_[i] = vacia;
    if (engine::UiImage* icono = Iconos[i].Get())
      icono->color = vacia ? kIconoVacio : colorIcono_[i];
    if (engine::UiText* cero = Vacias[i].Get())
      cero->Object().SetActive(vacia);
  }
}

void CasillasDeArmas::SacudirCandado(int32_t numero) {
  const ArmaFila* fila = FilaDeArma(numero);
  if (!fila || !Candados[static_cast<size_t>(fila->numero - 1)])
    return;
  Sacudidas = SumaSegura(Sacudidas, 1);
  // A new tap restarts its own padlock's shake; the others go on.
  Sacudir(static_cast<size_t>(fila->numero - 1));
}

engine::Routine CasillasDeArmas::Sacudir(size_t indice) {
  for (float paso : kPasosSacudida) {
    engine::UiImage* candado = Candados[indice].Get();
    if (!candado)
      co_return;
    candado->position.x = reposo_[indice] + paso;
    co_await engine::WaitRealtime(kPasoSacudida);
  }
}

}  // namespace caza
