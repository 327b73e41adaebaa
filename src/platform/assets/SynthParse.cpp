/*
 * Reads a sound effect text line by line into a local effect, which replaces the caller's only
 * once the whole text has passed. A 'layer' line closes the layer before it, checking its length,
 * and opens the next; any other line changes the newest layer, opening the first one if needed.
 * The keywords already used are remembered per layer to catch repeats. The first error ends the
 * parse with a line number and a reason.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include "platform/assets/Synth.h"
#include "platform/assets/TextScan.h"

namespace engine {
namespace {

struct SoundLimits {
  static constexpr float minHz = 1.0f;
  static constexpr float maxHz = 20000.0f;
  static constexpr float maxLayerSeconds = 4.0f;
  static constexpr size_t maxLayers = 8;
  static constexpr size_t maxArpRatios = 16;
  static constexpr float maxVibratoDepth = 1.0f;
  static constexpr float maxVibratoHz = 100.0f;
};

SoundError Fail(int line, std::string reason) {
  return SoundError{false, line, std::move(reason)};
}

bool ParseWave(std::string_view word, Wave& out) {
  static constexpr std::pair<std::string_view, Wave> names[] = {
      {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
      {"sine", Wave::Sine},     {"noise", Wave::Noise},
  };
  for (const auto& [name, wave] : names) {
    if (word == name) {
      out = wave;
      return true;
    }
  }
  return false;
}

// A missing value counts as out of range, so a parse result can be passed in unchecked and
// dereferenced once this returns true. Both bounds are included.
bool InRange(std::optional<float> value, float low, float high) {
  return value && *value >= low && *value <= high;
}

// "A" or "A -> B" from words[1] on, both within [low, high].
bool ParseSpan(const std::vector<std::string_view>& words, float low, float high, float& from,
               float& to) {
  if (words.size() != 2 && !(words.size() == 4 && words[2] == "->"))
    return false;
  auto first = ParseFloat(words[1]);
  // A single value serves as both ends, so 'freq 880' runs from 880 to 880 and the pitch does not
  // slide. Both ends are checked before either is stored.
  auto last = words.size() == 4 ? ParseFloat(words[3]) : first;
  if (!InRange(first, low, high) || !InRange(last, low, high))
    return false;
  from = *first;
  to = *last;
  return true;
}

std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::string Range(float low, float high) {
  return "from " + Number(low) + " to " + Number(high);
}

// Applies one setting line to a layer; returns the reason when it is bad, empty when it is fine.
std::string ApplySetting(const std::vector<std::string_view>& words, Voice& voice) {
  std::string_view key = words[0];
  // A wrong word count yields no value, so it ends in the same message as a bad or out-of-range
  // number.
  auto single = [&](float low, float high, float& field) -> std::string {
    auto value = words.size() == 2 ? ParseFloat(words[1]) : std::nullopt;
    if (!InRange(value, low, high))
      return Quote(key) + " takes one number " + Range(low, high);
    field = *value;
    return {};
  };
  if (key == "wave") {
    if (words.size() == 2 && ParseWave(words[1], voice.wave))
      return {};
    return "'wave' takes one of square, triangle, saw, sine, noise";
  }
  if (key == "freq") {
    if (ParseSpan(words, SoundLimits::minHz, SoundLimits::maxHz, voice.startHz, voice.endHz))
      return {};
    return "expected 'freq <Hz> [-> <Hz>]' " + Range(SoundLimits::minHz, SoundLimits::maxHz);
  }
  // The lower limit of 1 Hz means a text cannot write 0 for "no filter"; leaving the setting out
  // keeps the voice's default of 0, which does that.
  if (key == "lowpass") {
    if (ParseSpan(words, SoundLimits::minHz, SoundLimits::maxHz, voice.lowpassStartHz,
                  voice.lowpassEndHz))
      return {};
    return "expected 'lowpass <Hz> [-> <Hz>]' " + Range(SoundLimits::minHz, SoundLimits::maxHz);
  }
  if (key == "attack")
    return single(0.0f, SoundLimits::maxLayerSeconds, voice.attack);
  if (key == "sustain")
    return single(0.0f, SoundLimits::maxLayerSeconds, voice.sustain);
  if (key == "decay")
    return single(0.0f, SoundLimits::maxLayerSeconds, voice.decay);
  if (key == "delay")
    return single(0.0f, SoundLimits::maxLayerSeconds, voice.delay);
  if (key == "volume")
    return single(0.0f, 1.0f, voice.volume);
  if (key == "duty") {
    // The inclusive range check does not fit here: at exactly 0 or 1 the square wave would stay at
    // one level and never swing.
    auto value = words.size() == 2 ? ParseFloat(words[1]) : std::nullopt;
    if (!value || *value <= 0.0f || *value >= 1.0f)
      return "'duty' takes one number strictly between 0 and 1";
    voice.duty = *value;
    return {};
  }
  if (key == "vibrato") {
    auto rate = words.size() == 3 ? ParseFloat(words[1]) : std::nullopt;
    auto depth = words.size() == 3 ? ParseFloat(words[2]) : std::nullopt;
    if (!InRange(rate, 0.0f, SoundLimits::maxVibratoHz) ||
        !InRange(depth, 0.0f, SoundLimits::maxVibratoDepth)) {
      return "expected 'vibrato <Hz from 0 to 100> <depth from 0 to 1>'";
    }
    voice.vibratoHz = *rate;
    voice.vibratoDepth = *depth;
    return {};
  }
  if (key == "arp") {
    auto step = words.size() >= 3 ? ParseFloat(words[1]) : std::nullopt;
    // With fewer than three words `step` is empty and the test stops there, before the unsigned
    // `words.size() - 2` could wrap round.
    if (!step || *step <= 0.0f || words.size() - 2 > SoundLimits::maxArpRatios) {
      return "expected 'arp <step seconds> <ratio> ...' with 1 to 16 ratios";
    }
    voice.arpStep = *step;
    voice.arpRatios.clear();
    for (size_t i = 2; i < words.size(); ++i) {
      auto ratio = ParseFloat(words[i]);
      // Failing here leaves the ratio list partly filled, which does not matter because the caller
      // drops the whole effect on any error.
      if (!ratio || *ratio <= 0.0f)
        return "arpeggio ratio " + Quote(words[i]) + " is not a positive number";
      voice.arpRatios.push_back(*ratio);
    }
    return {};
  }
  if (key == "seed") {
    auto value = words.size() == 2 ? ParseInt(words[1]) : std::nullopt;
    // Seed 0 is accepted; the mixer swaps it for a fixed non-zero one, as its random generator
    // would otherwise stay at 0.
    if (!value || *value < 0)
      return "'seed' takes one whole number, 0 or more";
    voice.seed = static_cast<uint32_t>(*value);
    return {};
  }
  return "unknown setting " + Quote(key);
}

// Each time is limited on its own, but only the sum shows the layer's length. Unset times count
// with their defaults: 'attack 4' alone gives 4 + 0.1 + 0.1 = 4.2 seconds and is refused. The
// delay is not part of the sum.
std::string CheckLayer(const Voice& voice) {
  if (voice.Length() <= 0.0f)
    return "layer has no length (attack + sustain + decay is 0)";
  if (voice.Length() > SoundLimits::maxLayerSeconds)
    return "layer is longer than 4 seconds";
  return {};
}

}  // namespace

SoundError ParseSoundEffect(std::string_view text, SoundEffect& out) {
  SoundEffect effect;
  std::set<std::string_view> seen;
  int layerLine = 0;
  auto closeLayer = [&]() -> SoundError {
    // Nothing is open yet when the text begins with a 'layer' line or holds no settings.
    if (effect.layers.empty())
      return {};
    std::string reason = CheckLayer(effect.layers.back());
    // The length comes from several settings together, so the error points at the line that opened
    // the layer.
    return reason.empty() ? SoundError{} : Fail(layerLine, reason);
  };
  for (const TextLine& line : SplitLines(text)) {
    if (IsBlankOrComment(line.text))
      continue;
    auto words = SplitWords(line.text);
    // A line that is not blank has at least one word, so the first can be read without a check.
    if (words[0] == "layer") {
      if (words.size() != 1)
        return Fail(line.number, "'layer' takes nothing after it");
      if (SoundError error = closeLayer(); !error.ok)
        return error;
      if (effect.layers.size() >= SoundLimits::maxLayers)
        return Fail(line.number, "more than 8 layers");
      effect.layers.emplace_back();
      seen.clear();
      layerLine = line.number;
      continue;
    }
    if (effect.layers.empty()) {
      effect.layers.emplace_back();
      layerLine = line.number;
    }
    // The insertion fails when the keyword is already in the set, which is emptied at each 'layer'
    // line.
    if (!seen.insert(words[0]).second) {
      return Fail(line.number, Quote(words[0]) + " set twice in one layer");
    }
    if (std::string reason = ApplySetting(words, effect.layers.back()); !reason.empty()) {
      return Fail(line.number, reason);
    }
  }
  // No 'layer' line follows the last layer, so its length is checked here.
  if (SoundError error = closeLayer(); !error.ok)
    return error;
  if (effect.layers.empty())
    return Fail(0, "no settings");
  out = std::move(effect);
  return {};
}

}  // namespace engine
