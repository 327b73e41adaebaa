#include "ui/TotalPlacasMadre.h"

#include <string>

#include "comun/SumaSegura.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/UiElement.h"
#include "progress/GameManager.h"

namespace caza {

void TotalPlacasMadre::Describe(engine::ClassBuilder<TotalPlacasMadre>& c) {
  (void)c;
}

void TotalPlacasMadre::OnFirstFrame() {
  engine::UiText* t = Object().Get<engine::UiText>();
  if (!t)
    return;
  t->text = std::to_string(SumaSegura(GameManager::ComputadorasHackeadasTotales, 1)) + "/" +
            std::to_string(GameManager::kMetaPlacasMadre) + " placas madre";
}

}  // namespace caza
