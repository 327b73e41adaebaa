#pragma once

namespace engine {
class World;
}

namespace caza {

/// Makes the world show adverts on the game's advert card (its texts and timings); the advert
/// components call it when they are created.
void UsarTarjetaDeAnuncio(engine::World& world);

}  // namespace caza
