#include "shops/Instalar.h"

#include <utility>

#include "platform/core/Registry.h"
#include "shops/EscaparateArticulo.h"
#include "shops/TiendaScript.h"
#include "shops/TiendaSkinsScript.h"

namespace caza {

void InstalarTiendas() {
  static bool instalado = false;
  if (std::exchange(instalado, true))
    return;
  engine::RegisterClass<TiendaScript>("TiendaScript", TiendaScript::Describe);
  engine::RegisterClass<EscaparateArticulo>("EscaparateArticulo", EscaparateArticulo::Describe);
  engine::RegisterClass<TiendaSkinsScript>("TiendaSkinsScript", TiendaSkinsScript::Describe);
}

}  // namespace caza
