#pragma once

namespace caza {

/// Registers the canvas, the fade and the music components. A second call does nothing.
void InstalarUi();

}  // namespace caza
