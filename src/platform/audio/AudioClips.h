#pragma once
// Bridges the rendered sound library and the audio service: each sound's length goes into the
// service's clip table, so a one-shot sound knows when it is done even with no mixer.
#include "platform/audio/SoundLibrary.h"

namespace engine {

/// Defines every effect and music loop of `library` as a clip of its rendered length.
/// Returns the number of clips defined.
int DefineClipLengths(const SoundLibrary& library);

}  // namespace engine
