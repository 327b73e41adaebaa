#include "ui/AvisoPartidaIlegible.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "progress/AvisosDeGuardado.h"

namespace caza {

void AvisoPartidaIlegible::Describe(engine::ClassBuilder<AvisoPartidaIlegible>& c) {
  c.Field("copiasAvisadas", &AvisoPartidaIlegible::copiasAvisadas)
      .Field("Panel", &AvisoPartidaIlegible::Panel);
}

void AvisoPartidaIlegible::OnFrame() {
  if (AvisosDeGuardado::copiasApartadas <= copiasAvisadas)
    return;
  copiasAvisadas = AvisosDeGuardado::copiasApartadas;
  engine::GameObject* panel = Panel.Get();
  if (!panel) {
    engine::LogWarn("AvisoPartidaIlegible: no Panel; the player is not told of ",
                    AvisosDeGuardado::ultimaCopia);
    return;
  }
  panel->SetActive(true);
  engine::LogInfo("AvisoPartidaIlegible: the player is told of ", AvisosDeGuardado::ultimaCopia);
}

}  // namespace caza
