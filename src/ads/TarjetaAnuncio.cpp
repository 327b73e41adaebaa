/*
 * Holds the texts and countdown lengths of the game's advert card and gives them to a world on
 * request.
 */
#include "ads/TarjetaAnuncio.h"

#include "platform/ads/AdCard.h"
#include "platform/core/World.h"

namespace caza {
namespace {

// How the game's adverts look and last.
const engine::AdCardLook kTarjeta{
    .badge = "Anuncio",
    .body = "Anuncio de prueba",
    .rewardedNote = "Míralo hasta el final para ganar 100 monedas",
    .interstitialNote = "Podrás cerrarlo al acabar la cuenta atrás",
    .close = "Cerrar",
    .secondsSuffix = " s",
    .rewardedSeconds = 5,
    .interstitialSeconds = 3,
};

}  // namespace

// Several components call this in one scene; the test keeps the card already in place instead of
// setting it up again.
void UsarTarjetaDeAnuncio(engine::World& world) {
  if (!engine::AdCard::Of(world))
    engine::AdCard::Use(world, kTarjeta);
}

}  // namespace caza
