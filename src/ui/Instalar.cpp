#include "ui/Instalar.h"

#include <utility>

#include "platform/core/Registry.h"
#include "ui/AjustesScript.h"
#include "ui/AvisoPartidaIlegible.h"
#include "ui/CanvasScript.h"
#include "ui/DisposicionAdaptable.h"
#include "ui/FadeScript.h"
#include "ui/GiroDePantalla.h"
#include "ui/IndicadorSonido.h"
#include "ui/IndicadoresDeBorde.h"
#include "ui/MusicaFondoScript.h"
#include "ui/MusicaMenuScript.h"
#include "ui/PistaDestacada.h"
#include "ui/PistasNivel.h"
#include "ui/ResultadosRonda.h"
#include "ui/TotalPlacasMadre.h"

namespace caza {

void InstalarUi() {
  static bool instalado = false;
  if (std::exchange(instalado, true))
    return;
  engine::RegisterClass<CanvasScript>("CanvasScript", CanvasScript::Describe);
  engine::RegisterClass<CanvasScript>("CanvasScript", CanvasScript::DescribeArmas);
  engine::RegisterClass<CanvasScript>("CanvasScript", CanvasScript::DescribeComputador);
  engine::RegisterClass<DisposicionAdaptable>("DisposicionAdaptable",
                                              DisposicionAdaptable::Describe);
  engine::RegisterClass<AjustesScript>("AjustesScript", AjustesScript::Describe);
  engine::RegisterClass<AvisoPartidaIlegible>("AvisoPartidaIlegible",
                                              AvisoPartidaIlegible::Describe);
  engine::RegisterClass<FadeScript>("FadeScript", FadeScript::Describe);
  engine::RegisterClass<GiroDePantalla>("GiroDePantalla", GiroDePantalla::Describe);
  engine::RegisterClass<IndicadorSonido>("IndicadorSonido", IndicadorSonido::Describe);
  engine::RegisterClass<MusicaFondoScript>("MusicaFondoScript", MusicaFondoScript::Describe);
  engine::RegisterClass<MusicaMenuScript>("MusicaMenuScript", MusicaMenuScript::Describe);
  engine::RegisterClass<PistasNivel>("PistasNivel", PistasNivel::Describe);
  engine::RegisterClass<PistaDestacada>("PistaDestacada", PistaDestacada::Describe);
  engine::RegisterClass<IndicadoresDeBorde>("IndicadoresDeBorde", IndicadoresDeBorde::Describe);
  engine::RegisterClass<ResultadosRonda>("ResultadosRonda", ResultadosRonda::Describe);
  engine::RegisterClass<TotalPlacasMadre>("TotalPlacasMadre", TotalPlacasMadre::Describe);
}

}  // namespace caza
