#include <algorithm>
#include <cmath>

#include "platform/assets/Music.h"

namespace engine {
namespace {

struct Tuning {
  static constexpr float concertA = 440.0f;
  static constexpr int concertAMidi = 69;
  static constexpr int semitonesPerOctave = 12;
  static constexpr int maxOctave = 9;
};

}  // namespace

float NoteFrequency(std::string_view name) {
  static constexpr int semitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G')
    return 0.0f;
  int semitone = semitoneOfLetter[name[0] - 'A'];
  size_t next = 1;
  if (name[next] == '#') {
    ++semitone;
    ++next;
  } else if (name[next] == 'b') {
    --semitone;
    ++next;
  }
  if (next + 1 != name.size() || name[next] < '0' || name[next] > '0' + Tuning::maxOctave)
    return 0.0f;
  int octave = name[next] - '0';
  int midi = (octave + 1) * Tuning::semitonesPerOctave + semitone;
  return Tuning::concertA *
         static_cast<float>(std::pow(
             2.0, static_cast<double>(midi - Tuning::concertAMidi) / Tuning::semitonesPerOctave));
}

// Plan: every note becomes one voice of its instrument, held for gate x its length and then left
// to decay; voices are mixed into a buffer of exactly one loop, wrapping their tails to the start.
Pcm RenderMusic(const Song& song) {
  const double stepSeconds = song.StepSeconds();
  std::vector<float> mix(static_cast<size_t>(std::lround(song.Seconds() * song.sampleRate)), 0.0f);
  uint32_t noteIndex = 0;
  for (const NoteEvent& note : song.notes) {
    const Instrument& instrument = song.instruments[note.instrument];
    Voice voice = instrument.voice;
    voice.startHz = note.hz;
    voice.endHz = note.hz * instrument.slide;
    voice.sustain = std::max(
        0.0f, static_cast<float>(instrument.gate * note.length * stepSeconds) - voice.attack);
    voice.seed = instrument.voice.seed + ++noteIndex;
    voice.volume *= song.volume;
    auto start = static_cast<size_t>(std::lround(note.step * stepSeconds * song.sampleRate));
    MixVoice(voice, song.sampleRate, mix, start, true);
  }
  return ToPcm(mix, song.sampleRate);
}

}  // namespace engine
