#pragma once
// WAV files built in memory, so rendered sounds load through SDL_RWFromConstMem.

#include <cstdint>
#include <vector>

#include "platform/assets/Synth.h"

namespace engine {

/// A complete RIFF/WAVE file (16-bit PCM, little-endian) holding `pcm`; empty when the rate or
/// channel count is not positive.
std::vector<uint8_t> EncodeWav(const Pcm& pcm);

}  // namespace engine
