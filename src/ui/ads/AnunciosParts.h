#pragma once
// The adverts' scene pieces: the interstitials of every scene the game leaves with an advert
// check, and the menu's rewarded advert with the advertising service's start.
#include "ui/canvas/Lienzo.h"

namespace caza::escenas {

/// Puts into the scene being built an "InterstitialAdsMain", named by the scene's game manager
/// (the object "GameManager", made first by AbrirEscena), and an "InterstitialAdsAlt", which
/// becomes the current one. For the levels and mini-games, whose scene changes check adverts.
void CrearIntersticiales(engine::World& world);

/// The menu's adverts: the watch-advert button "BotonVerAnuncio" with its label
/// "VerAnuncioText", the reward panel "PanelRecompensa", and the "AdsInitializer" that starts
/// the service and loads the rewarded and interstitial placements.
void CrearAnunciosDelMenu(Lienzo& l);

}  // namespace caza::escenas
