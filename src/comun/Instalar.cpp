#include "comun/Instalar.h"

#include <string>
#include <utility>

#include "comun/Ajustes.h"
#include "comun/CameraShake.h"
#include "comun/Capas.h"
#include "comun/DestelloDeGolpe.h"
#include "comun/DestelloDeTexto.h"
#include "comun/SoundManager.h"
#include "platform/core/Registry.h"
#include "platform/core/Settings.h"
#include "platform/physics/PhysicsLayers.h"

namespace caza {

void InstalarComun() {
  static bool instalado = false;
  if (std::exchange(instalado, true))
    return;
  engine::Settings& s = engine::Settings::Get();
  s.appName = std::string(kAjustes.nombre);
  s.commandName = std::string(kAjustes.orden);
  s.privacyPolicyUrl = std::string(kAjustes.urlPrivacidad);
  s.interstitialAdUnitId = std::string(kAjustes.anuncioIntersticial);
  s.androidGameId = std::string(kAjustes.idJuegoAndroid);
  s.iosGameId = std::string(kAjustes.idJuegoIos);
  s.adsTestMode = kAjustes.anunciosDePrueba;
  s.windowIcon = std::string(kAjustes.iconoDeVentana);
  s.minimumWindowWidth = kAjustes.anchoMinimoVentana;
  s.minimumWindowHeight = kAjustes.altoMinimoVentana;
  engine::PhysicsLayers::SetStartingLayers(capas::kIniciales);

  engine::RegisterClass<CameraShake>("CameraShake", CameraShake::Describe);
  engine::RegisterClass<SoundManager>("SoundManager", SoundManager::Describe);
  engine::RegisterClass<DestelloDeGolpe>("DestelloDeGolpe", DestelloDeGolpe::Describe);
  engine::RegisterClass<DestelloDeTexto>("DestelloDeTexto", DestelloDeTexto::Describe);
}

}  // namespace caza
