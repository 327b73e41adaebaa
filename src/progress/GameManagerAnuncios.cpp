// The play-time clock and the advert check of the game manager: interstitials are paced by
// play time since the last advert event and shown at the scene changes the game manager makes.
#include <array>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "progress/AdHooks.h"
#include "progress/GameManager.h"

namespace caza {

enum class ServicioAnuncio { Principal, Alternativo };

namespace {

constexpr int32_t kRecompensaAnuncio = 100;  // coins for a watched rewarded advert

// The advert steps, tried in this order. A step fires when the clock has reached its threshold,
// every step in `hechos` is done and its own flag `marca` is not; firing resets the clock, so
// one check shows at most one advert. Step 4 re-opens step 3, so the two alternate.
struct PasoAnuncio {
  float umbral;  // seconds of play
  std::string_view linea;
  std::array<const bool*, 3> hechos;
  bool* marca;   // set when the step fires; null for the repeating step
  bool* reabre;  // cleared when the step fires
  ServicioAnuncio servicio;
};
constexpr bool* kPrimero = &GameManager::PrimerAnuncioVisto;
constexpr bool* kSegundo = &GameManager::SegundoAnuncioVisto;
constexpr bool* kTercero = &GameManager::TercerAnuncioVisto;
using enum ServicioAnuncio;
constexpr std::array<PasoAnuncio, 4> kPasosAnuncio = {{
    {80, "Primer Anuncio Visto", {}, kPrimero, nullptr, Principal},
    {180, "segundo Anuncio Visto", {kPrimero}, kSegundo, nullptr, Principal},
    {300, "tercer Anuncio Visto", {kPrimero, kSegundo}, kTercero, nullptr, Principal},
    {300, "Cuarto Anuncio Visto", {kPrimero, kSegundo, kTercero}, nullptr, kTercero, Alternativo},
}};

bool PuedeDisparar(const PasoAnuncio& paso) {
  if (GameManager::TiempoDeJuego < paso.umbral)
    return false;
  if (paso.marca && *paso.marca)
    return false;
  for (const bool* hecho : paso.hechos) {
    if (hecho && !*hecho)
      return false;
  }
  return true;
}

}  // namespace

void GameManager::OnFrame() {
  if (AnunciosEliminadosComprado || EsElMenu)
    return;
  TiempoDeJuego += GetWorld().DeltaTime();
  engine::LogDebug("TiempoDeJuego ", engine::FormatFloat(TiempoDeJuego));
}

void GameManager::MostrarAnuncio() {
  for (const PasoAnuncio& paso : kPasosAnuncio) {
    if (!PuedeDisparar(paso))
      continue;
    engine::LogInfo(paso.linea);
    TiempoDeJuego = 0;
    if (paso.marca)
      *paso.marca = true;
    MostrarInterstitial(paso.servicio);
    if (paso.reabre)
      *paso.reabre = false;
  }
}

void GameManager::RecompensaAnuncio() {
  SumarMonedas(kRecompensaAnuncio);
  TiempoDeJuego = 0;
  PrimerAnuncioVisto = true;
}

void GameManager::MostrarInterstitial(ServicioAnuncio servicio) {
  const bool principal = servicio == ServicioAnuncio::Principal;
  const bool hecho = principal ? (AdHooks::showMain && AdHooks::showMain(*this))
                               : (AdHooks::showAlt && AdHooks::showAlt());
  if (!hecho)
    AvisarFalta(principal ? "InterstitialAdsMain" : "InterstitialAdsAlt");
}

}  // namespace caza
