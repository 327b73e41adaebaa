/*
 * Turns one "instrument" line into an Instrument. ParseInstrument checks the shape of the line and
 * the name, lets the sound effect parser read the wave word, and hands the rest to ParseSettings.
 * Failure travels as a reason string, with an empty string meaning success, and the caller's
 * object is written only once the whole line has passed.
 */
#include <algorithm>
#include <cmath>

#include "platform/assets/Music.h"
#include "platform/assets/TextScan.h"

namespace engine {
namespace {

struct InstrumentLimits {
  static constexpr float maxNoteSeconds = 4.0f;
  static constexpr float maxSlide = 16.0f;
  static constexpr float minCutoff = 1.0f;
  static constexpr float maxCutoff = 20000.0f;
  static constexpr float defaultDecay = 0.1f;
  static constexpr float maxSeed = 1000000.0f;
  static constexpr float maxVibratoHz = 100.0f;
};

// ParseMusic matches instrument names before directives while a pattern is open, so an instrument
// called "song" would swallow the song line as one of its tracks.
constexpr std::string_view reservedNames[] = {"tempo",      "steps",   "rate", "volume",
                                              "instrument", "pattern", "song"};

// Reads the "key value" pairs after "instrument NAME WAVE"; returns the reason when one is bad.
std::string ParseSettings(const std::vector<std::string_view>& words, Instrument& instrument) {
  Voice& voice = instrument.voice;
  // No setting writes sustain: RenderMusic works it out for each note from the gate, the note's
  // length and the attack.
  voice.sustain = 0.0f;
  voice.decay = InstrumentLimits::defaultDecay;
  // In "instrument lead square volume 0.5" the first key is word 3 and its value word 4, hence the
  // start at 3 and the stride of 2.
  for (size_t i = 3; i < words.size(); i += 2) {
    std::string key(words[i]);
    if (i + 1 >= words.size())
      return Quote(key) + " has no value";
    auto value = ParseFloat(words[i + 1]);
    auto check = [&](bool good, const char* what) {
      return good ? std::string() : Quote(key) + " takes " + what;
    };
    std::string reason;
    // Tested before the number check below, because a note's value is a name and would be refused
    // there.
    if (key == "note") {
      instrument.noteHz = NoteFrequency(words[i + 1]);
      reason = check(instrument.noteHz > 0.0f, "a note name such as C4");
    } else if (!value) {
      reason = Quote(key) + " takes a number, not " + Quote(words[i + 1]);
    } else if (key == "volume") {
      voice.volume = *value;
      reason = check(*value >= 0.0f && *value <= 1.0f, "a level from 0 to 1");
    } else if (key == "attack" || key == "decay") {
      (key == "attack" ? voice.attack : voice.decay) = *value;
      reason = check(*value >= 0.0f && *value <= InstrumentLimits::maxNoteSeconds,
                     "seconds from 0 to 4");
    } else if (key == "duty") {
      voice.duty = *value;
      reason = check(*value > 0.0f && *value < 1.0f, "a number strictly between 0 and 1");
    } else if (key == "gate") {
      instrument.gate = *value;
      reason = check(*value >= 0.0f && *value <= 1.0f, "a fraction from 0 to 1");
    } else if (key == "slide") {
      instrument.slide = *value;
      reason = check(*value > 0.0f && *value <= InstrumentLimits::maxSlide,
                     "a pitch ratio above 0, at most 16");
    } else if (key == "lowpass") {
      voice.lowpassStartHz = voice.lowpassEndHz = *value;
      reason = check(*value >= InstrumentLimits::minCutoff && *value <= InstrumentLimits::maxCutoff,
                     "a cutoff from 1 to 20000 Hz");
    } else if (key == "seed") {
      reason = check(
          *value >= 0.0f && *value <= InstrumentLimits::maxSeed && *value == std::floor(*value),
          "a whole number from 0 to 1000000");
      // Cast only after the check has passed, since converting a negative or oversized float to an
      // unsigned integer is undefined.
      voice.seed = reason.empty() ? static_cast<uint32_t>(*value) : 0u;
    } else if (key == "vibrato") {
      // Vibrato is the one setting with two values. With the key at word 3, the depth is word 5
      // and the extra increment below moves the next key to word 6. A missing depth stays empty
      // and fails the check.
      auto depth = i + 2 < words.size() ? ParseFloat(words[i + 2]) : std::nullopt;
      reason = check(depth && *value >= 0.0f && *value <= InstrumentLimits::maxVibratoHz &&
                         *depth >= 0.0f && *depth <= 1.0f,
                     "<Hz from 0 to 100> <depth from 0 to 1>");
      voice.vibratoHz = *value;
      voice.vibratoDepth = depth.value_or(0.0f);
      ++i;
    } else {
      reason = "unknown instrument setting " + Quote(key);
    }
    if (!reason.empty())
      return reason;
  }
  return {};
}

}  // namespace

std::string ParseInstrument(std::string_view line, Instrument& out) {
  auto words = SplitWords(line);
  if (words.size() < 3 || words[0] != "instrument")
    return "expected 'instrument <name> <wave> [settings]'";
  Instrument instrument;
  instrument.name = std::string(words[1]);
  if (std::find(std::begin(reservedNames), std::end(reservedNames), words[1]) !=
      std::end(reservedNames)) {
    return Quote(instrument.name) + " is a directive and cannot name an instrument";
  }
  SoundEffect probe;
  // The wave word is parsed as a one-line sound effect, so both formats accept the same names.
  // Reading the front layer relies on a successful parse having left one.
  if (SoundError wave = ParseSoundEffect("wave " + std::string(words[2]), probe); !wave.ok)
    return wave.reason;
  instrument.voice.wave = probe.layers.front().wave;
  if (std::string reason = ParseSettings(words, instrument); !reason.empty())
    return reason;
  out = std::move(instrument);
  return {};
}

}  // namespace engine
