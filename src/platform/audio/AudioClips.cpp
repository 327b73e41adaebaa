/*
 * Feeds each rendered sound's length to Audio's clip table, effects first, so a name in both maps
 * counts twice.
 */
#include "platform/audio/AudioClips.h"

#include "platform/audio/Audio.h"

namespace engine {

int DefineClipLengths(const SoundLibrary& library) {
  int defined = 0;
  for (const auto* sounds : {&library.effects, &library.music}) {
    for (const auto& [name, pcm] : *sounds) {
      Audio::DefineClip(name, pcm.Seconds());
      ++defined;
    }
  }
  return defined;
}

}  // namespace engine
