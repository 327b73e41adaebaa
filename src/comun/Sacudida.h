#pragma once
#include <string_view>

namespace caza {

/// Asks the current camera shake for one shake (sets its `startShake`); without one, one debug
/// line per scene names `quien`.
void PedirSacudida(std::string_view quien);

}  // namespace caza
