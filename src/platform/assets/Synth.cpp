#include "platform/assets/Synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/assets/Limiter.h"

namespace engine {
namespace {

struct SynthConstants {
  static constexpr double twoPi = 6.283185307179586;
  static constexpr float fullScale = 32767.0f;
  static constexpr uint32_t fallbackSeed = 0x9e3779b9u;  // xorshift must never hold 0
  static constexpr float sineRefine = 0.225f;
  static constexpr float noiseScale = 1.0f / 8388608.0f;  // a 24-bit random value to [0, 2)
  static constexpr double maxVoiceSeconds = 60.0;
  // Slow-moving modulations (vibrato, filter sweep) are refreshed every this many samples.
  static constexpr size_t controlInterval = 16;
};

// sin(2 pi phase) for phase in [0, 1) by a refined parabola (error about 0.1%): far cheaper than
// std::sin per sample and the same on every platform.
inline float FastSine(double phase) {
  auto t = static_cast<float>(2.0 * phase - 1.0);
  float y = -4.0f * t * (1.0f - std::fabs(t));
  return SynthConstants::sineRefine * (y * std::fabs(y) - y) + y;
}

// xorshift32: tiny, fast and the same on every platform, so noise is reproducible.
uint32_t NextRandom(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

// Voices built by hand may hold anything; only finite, positive pitches and sane times render.
bool Playable(const Voice& voice) {
  auto time = [](float seconds) { return std::isfinite(seconds) && seconds >= 0.0f; };
  auto pitch = [](float hz) { return std::isfinite(hz) && hz > 0.0f; };
  bool filterOk =
      voice.lowpassStartHz <= 0.0f || (pitch(voice.lowpassStartHz) && pitch(voice.lowpassEndHz));
  return pitch(voice.startHz) && pitch(voice.endHz) && time(voice.attack) && time(voice.sustain) &&
         time(voice.decay) && time(voice.delay) &&
         voice.Length() + voice.delay <= SynthConstants::maxVoiceSeconds && filterOk &&
         std::isfinite(voice.volume) && std::isfinite(voice.vibratoHz) &&
         std::isfinite(voice.vibratoDepth);
}

float Oscillator(Wave wave, double phase, float duty, float noiseValue) {
  switch (wave) {
    case Wave::Square:
      return phase < duty ? 1.0f : -1.0f;
    case Wave::Triangle:
      return static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0);
    case Wave::Saw:
      return static_cast<float>(2.0 * phase - 1.0);
    case Wave::Sine:
      return FastSine(phase);
    case Wave::Noise:
      return noiseValue;
  }
  return 0.0f;
}

}  // namespace

double Pcm::Seconds() const {
  if (sampleRate <= 0 || channels <= 0)
    return 0.0;
  return static_cast<double>(samples.size()) / channels / sampleRate;
}

// Plan: walk the voice sample by sample with a phase accumulator. Pitch (slide, vibrato,
// arpeggio) and the filter cutoff move slowly, so they are refreshed every few samples and the
// inner step is only phase, wave, filter and envelope. The slide is exponential: a constant factor
// per refresh. The envelope is a running level whose per-sample step changes at the ends of the
// attack and the sustain. The noise wave holds one random value per cycle, so its frequency sets
// its colour.
void MixVoice(const Voice& voice, int sampleRate, std::vector<float>& mix, size_t start,
              bool wrap) {
  if (sampleRate <= 0 || mix.empty() || !Playable(voice))
    return;
  constexpr size_t interval = SynthConstants::controlInterval;
  const double secondsPerSample = 1.0 / sampleRate;
  const auto samplesOf = [&](double seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRate));
  };
  const size_t attackEnd = samplesOf(voice.attack);
  const size_t sustainEnd = attackEnd + samplesOf(voice.sustain);
  const size_t count = samplesOf(voice.Length());
  const size_t offset = start + samplesOf(voice.delay);
  const double refreshes = static_cast<double>(count) / interval;
  const double slideStep = count > 0 ? std::pow(voice.endHz / voice.startHz, 1.0 / refreshes) : 1.0;
  const bool filtered = voice.lowpassStartHz > 0.0f;
  const double cutoffStep =
      filtered && count > 0 ? std::pow(voice.lowpassEndHz / voice.lowpassStartHz, 1.0 / refreshes)
                            : 1.0;
  const bool arpeggio = voice.arpStep > 0.0f && !voice.arpRatios.empty();
  const size_t arpSamples = arpeggio ? std::max<size_t>(1, samplesOf(voice.arpStep)) : 0;
  uint32_t noiseState = voice.seed != 0 ? voice.seed : SynthConstants::fallbackSeed;
  auto nextNoise = [&] {
    return static_cast<float>(NextRandom(noiseState) >> 8) * SynthConstants::noiseScale - 1.0f;
  };
  float noiseValue = nextNoise();
  double frequency = voice.startHz;
  double cutoff = voice.lowpassStartHz;
  double phase = 0.0;
  double increment = 0.0;
  float alpha = 1.0f;
  float filterState = 0.0f;
  float level = attackEnd > 0 ? 0.0f : 1.0f;
  float levelStep = attackEnd > 0 ? 1.0f / static_cast<float>(attackEnd) : 0.0f;
  const float decayStep =
      count > sustainEnd ? -1.0f / static_cast<float>(count - sustainEnd) : 0.0f;
  for (size_t i = 0; i < count; ++i) {
    if (i % interval == 0 || (arpeggio && i % arpSamples == 0)) {
      double pitch = frequency;
      if (voice.vibratoDepth != 0.0f) {
        double cycles = voice.vibratoHz * static_cast<double>(i) * secondsPerSample;
        pitch *= 1.0 + voice.vibratoDepth * FastSine(cycles - std::floor(cycles));
      }
      if (arpeggio)
        pitch *= voice.arpRatios[std::min(i / arpSamples, voice.arpRatios.size() - 1)];
      increment = pitch * secondsPerSample;
      if (i % interval == 0) {
        if (filtered) {
          alpha = static_cast<float>(1.0 -
                                     std::exp(-SynthConstants::twoPi * cutoff * secondsPerSample));
          cutoff *= cutoffStep;
        }
        frequency *= slideStep;
      }
    }
    if (i == attackEnd) {
      level = 1.0f;
      levelStep = 0.0f;
    }
    if (i == sustainEnd) {
      level = 1.0f;
      levelStep = decayStep;
    }
    phase += increment;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      noiseValue = nextNoise();
    }
    float sample = Oscillator(voice.wave, phase, voice.duty, noiseValue);
    if (filtered) {
      filterState += alpha * (sample - filterState);
      sample = filterState;
    }
    size_t index = offset + i;
    if (index >= mix.size()) {
      if (!wrap)
        break;
      index %= mix.size();
    }
    mix[index] += sample * std::max(level, 0.0f) * voice.volume;
    level += levelStep;
  }
}

Pcm ToPcm(const std::vector<float>& mix, int sampleRate) {
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = 1;
  pcm.samples.reserve(mix.size());
  for (float value : mix) {
    float clipped = std::clamp(value, -1.0f, 1.0f);
    float scaled = clipped * SynthConstants::fullScale;
    pcm.samples.push_back(static_cast<int16_t>(scaled + (scaled >= 0.0f ? 0.5f : -0.5f)));
  }
  return pcm;
}

Pcm RenderEffect(const SoundEffect& effect, int sampleRate) {
  double longest = 0.0;
  for (const Voice& voice : effect.layers) {
    if (Playable(voice))
      longest = std::max(longest, double{voice.delay} + voice.Length());
  }
  std::vector<float> mix(static_cast<size_t>(std::lround(longest * sampleRate)), 0.0f);
  for (const Voice& voice : effect.layers)
    MixVoice(voice, sampleRate, mix, 0, false);
  // Layers add up past full scale (an explosion's did): turned down, never clipped.
  Limiter(sampleRate).Process(mix, 1);
  return ToPcm(mix, sampleRate);
}

}  // namespace engine
