#pragma once

namespace caza {

/// Registers the weapon shop and the skin shop. A second call does nothing.
void InstalarTiendas();

}  // namespace caza
