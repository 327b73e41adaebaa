#include "scenes/AnunciosParts.h"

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

struct Disposicion {
  Sitio verAnuncio;
  Sitio etiqueta;
  Sitio ventana;
  Sitio mensaje;
  Sitio aceptar;
};
constexpr Disposicion kSitios{
    .verAnuncio = {UiAnchor::Left, {60, 130}, {460, 110}},
    .etiqueta = {UiAnchor::Centre, {}, {440, 100}},
    .ventana = {UiAnchor::Centre, {}, {900, 420}},
    .mensaje = {UiAnchor::Top, {0, 90}, {860, 90}},
    .aceptar = {UiAnchor::Bottom, {0, -60}, {420, 110}},
};

struct Textos {
  const char* verAnuncio;
  const char* recompensa;
  const char* aceptar;
};
// The amount 100 is written out in both texts, so they have to be changed together, and in step
// with what is really granted.
constexpr Textos kTextos{"Ver anuncio: +100", "¡Has ganado 100 monedas!", "Aceptar"};

struct Letras {
  float verAnuncio;
  float recompensa;
};
constexpr Letras kLetras{40, 60};

constexpr engine::Color kColorVerAnuncio{0.20f, 0.42f, 0.86f, 1};

InterstitialAdsAlt& CrearAlternativo(engine::World& world) {
  return *world.CreateObject("InterstitialAdsAlt").Add<InterstitialAdsAlt>();
}

engine::GameObject& PanelRecompensa(Lienzo& l) {
  engine::GameObject& panel = PanelModal(l, "PanelRecompensa");
  engine::GameObject& ventana =
      Imagen(l, panel, "VentanaRecompensa", "", kSitios.ventana, kPaleta.ventana).Object();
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
  // Made before the game manager is looked up, so the scene has both interstitials even when the
  // early return below is taken.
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
