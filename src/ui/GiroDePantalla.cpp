#include "ui/GiroDePantalla.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "ui/CanvasScript.h"

namespace caza {

void GiroDePantalla::Describe(engine::ClassBuilder<GiroDePantalla>& c) {
  c.Field("AvisoGirar", &GiroDePantalla::AvisoGirar)
      .Field("BotonPausa", &GiroDePantalla::BotonPausa)
      .Field("PanelPausa", &GiroDePantalla::PanelPausa)
      .Field("congela", &GiroDePantalla::congela);
}

bool GiroDePantalla::Vertical() const {
  const engine::Vec2 s = GetWorld().GetService<engine::Ui>().ScreenSize();
  return s.y > s.x;
}

void GiroDePantalla::Seguir() {
  if (Vertical() == mostrando_)
    return;
  if (mostrando_)
    Quitar();
  else
    Mostrar();
}

// Judged before the card covers it: the pause button takes a tap only while the level runs
// with nothing over it.
void GiroDePantalla::Mostrar() {
  mostrando_ = true;
  CanvasScript* canvas = CanvasScript::canvasScript.Get();
  const engine::UiButton* pausa = BotonPausa.Get();
  if (pausa && canvas && GetWorld().GetService<engine::Ui>().Reachable(*pausa)) {
    canvas->JuegoPausado();
    if (engine::GameObject* panel = PanelPausa.Get())
      panel->SetActive(true);
  } else if (congela && canvas && GetWorld().TimeScale() > 0) {
    canvas->JuegoPausado();
    congelado_ = true;
  }
  if (engine::GameObject* aviso = AvisoGirar.Get())
    aviso->SetActive(true);
}

void GiroDePantalla::Quitar() {
  mostrando_ = false;
  if (engine::GameObject* aviso = AvisoGirar.Get())
    aviso->SetActive(false);
  CanvasScript* canvas = CanvasScript::canvasScript.Get();
  if (congelado_ && canvas && GetWorld().TimeScale() == 0)
    canvas->JuegoDesPausado();
  congelado_ = false;
}

}  // namespace caza
