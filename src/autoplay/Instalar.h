#pragma once

namespace caza {

/// The bot's classes and the command-line flags `--autoplay` and `--seconds S`.
void InstalarAutoplay();

}  // namespace caza
