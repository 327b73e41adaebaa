#include "enemies/Instalar.h"

#include <utility>

#include "enemies/DianaScript.h"
#include "platform/core/Registry.h"

namespace caza {

void InstalarEnemigos() {
  static bool instalado = false;
  if (std::exchange(instalado, true))
    return;
  engine::RegisterClass<DianaScript>("DianaScript", DianaScript::Describe);
}

}  // namespace caza
