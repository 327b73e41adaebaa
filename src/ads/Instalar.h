#pragma once

namespace caza {

/// Registers the advert components, the game manager's reference to its scene's interstitial,
/// and fills the advert check's hooks. A second call does nothing.
void InstalarAnuncios();

}  // namespace caza
