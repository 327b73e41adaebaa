#include "enemies/props/DesactivarObjetoScript.h"

#include "platform/core/GameObject.h"

namespace caza {

void DesactivarObjetoScript::Describe(engine::ClassBuilder<DesactivarObjetoScript>& c) {
  c.Field("Tiempo", &DesactivarObjetoScript::Tiempo);
}

void DesactivarObjetoScript::OnFirstFrame() {
  Object().Remove(Tiempo);
}

}  // namespace caza
