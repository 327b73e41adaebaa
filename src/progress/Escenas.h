#pragma once
// The scenes the game moves between, by the names the game manager and the canvas load.
#include <array>
#include <string_view>

namespace caza {

inline constexpr std::string_view kEscenaMenu = "Menu";
/// The levels; a new game draws one of them uniformly.
inline constexpr std::array<std::string_view, 3> kNiveles = {"Nivel1", "Nivel2", "Nivel3"};

}  // namespace caza
