#include "ui/ads/AnunciosParts.h"

#include <string>

#include "ads/AdsInitializer.h"
#include "ads/InterstitialAdsAlt.h"
#include "ads/InterstitialAdsMain.h"
#include "ads/RewardedAdsButton.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "progress/GameManager.h"

namespace caza::escenas {
namespace {

using engine::UiAnchor;

// The advert button's own place, which the menu's layout sets; the reward window fits the
// narrowest canvas.
struct Disposicion {
  Sitio verAnuncio;
  Sitio etiqueta;
  Sitio ventana;
  Sitio mensaje;
  Sitio aceptar;
};
constexpr Disposicion kSitios{
    .verAnuncio = {UiAnchor::Bottom, {0, -24}, {720, 144}},
    .etiqueta = {UiAnchor::Centre, {}, {680, 100}},
    .ventana = {UiAnchor::Centre, {}, {672, 480}},
    .mensaje = {UiAnchor::Top, {0, 48}, {600, 200}},
    .aceptar = {UiAnchor::Bottom, {0, -36}, {420, 144}},
};

struct Textos {
  const char* verAnuncio;
  const char* recompensa;
  const char* aceptar;
};
constexpr Textos kTextos{"Ver anuncio: +100", "¡Has ganado 100 monedas!", "Aceptar"};

struct Letras {
  float verAnuncio;
  float recompensa;
};
constexpr Letras kLetras{60, 66};

constexpr engine::Color kColorVerAnuncio{0.20f, 0.42f, 0.86f, 1};

InterstitialAdsAlt& CrearAlternativo(engine::World& world) {
  return *world.CreateObject("InterstitialAdsAlt").Add<InterstitialAdsAlt>();
}

engine::GameObject& PanelRecompensa(Lienzo& l) {
  engine::GameObject& panel = PanelModal(l, "PanelRecompensa");
  engine::GameObject& ventana = Marco(l, panel, "VentanaRecompensa", kSitios.ventana).Object();
  Texto(l, ventana, "MensajeRecompensa", kTextos.recompensa, kSitios.mensaje, kLetras.recompensa);
  engine::UiButton& aceptar =
      Boton(l, ventana, "BotonAceptarRecompensa", kTextos.aceptar, kSitios.aceptar, kPaleta.seguir);
  AlPanel(aceptar, panel, false);
  return panel;
}

}  // namespace

void CrearIntersticiales(engine::World& world) {
  engine::GameObject& principal = world.CreateObject("InterstitialAdsMain");
  auto* anuncio = principal.Add<InterstitialAdsMain>();
  CrearAlternativo(world);
  engine::GameObject* objeto = world.FindAny("GameManager");
  GameManager* gm = objeto ? objeto->Get<GameManager>() : nullptr;
  if (!gm) {
    engine::LogWarn("CrearIntersticiales: no GameManager in scene ", world.SceneName(),
                    "; its interstitial stays unnamed");
    return;
  }
  gm->interstitialAdsMain = anuncio;
}

void CrearAnunciosDelMenu(Lienzo& l) {
  engine::UiButton& boton =
      BotonBasico(l.world, l.objeto, "BotonVerAnuncio", kSitios.verAnuncio, "", kColorVerAnuncio);
  engine::UiText& etiqueta = Texto(l, boton.Object(), "VerAnuncioText", kTextos.verAnuncio,
                                   kSitios.etiqueta, kLetras.verAnuncio);
  etiqueta.Stretch();
  auto* recompensa = boton.Object().Add<RewardedAdsButton>();
  recompensa->_showAdButton = &boton;
  recompensa->BotonVerAnuncio = &boton;
  recompensa->VerAnuncioText = &etiqueta;
  recompensa->PanelRecompensa = &PanelRecompensa(l);

  const engine::Settings& ajustes = engine::Settings::Get();
  auto* inicio = l.world.CreateObject("AdsInitializer").Add<AdsInitializer>();
  inicio->_androidGameId = ajustes.androidGameId;
  inicio->_iOSGameId = ajustes.iosGameId;
  inicio->_testMode = ajustes.adsTestMode;
  inicio->rewardedAdsButton = recompensa;
  inicio->interstitialAdsAlt = &CrearAlternativo(l.world);
}

}  // namespace caza::escenas
