#pragma once
// Every sound of the game, rendered once at start-up from the texts of data/sound.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Synth.h"

namespace engine {

/// Rendered effects and music loops by file stem, and one "file:line: reason" entry per file that
/// failed to parse (those files are left out).
struct SoundLibrary {
  std::map<std::string, Pcm> effects;
  std::map<std::string, Pcm> music;
  std::vector<std::string> errors;

  /// The effect with this name, or nullptr when there is none.
  const Pcm* FindEffect(std::string_view name) const;
  /// The music loop with this name, or nullptr when there is none.
  const Pcm* FindMusic(std::string_view name) const;
};

/// Renders every *.txt file of `directory`: files named music_* as music loops, the others as
/// effects at `effectRate` Hz. A missing directory is one error.
SoundLibrary LoadSoundDirectory(const std::string& directory, int effectRate = 44100);

}  // namespace engine
