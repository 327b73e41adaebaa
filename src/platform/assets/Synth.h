#pragma once
// Sound effects are kept as small parameter texts under data/sound and rendered to PCM at start-up.
//
// Format of an effect file (one setting per line; '#' starts a comment line). Settings before the
// first 'layer' line describe the first layer; each 'layer' line starts another one, and all layers
// are mixed. Every setting may appear once per layer:
//   wave square|triangle|saw|sine|noise     default square
//   freq 880 -> 220        start frequency in Hz, optional end frequency (exponential slide)
//   attack 0.01            seconds of rise from silence
//   sustain 0.1            seconds at full level
//   decay 0.2              seconds of linear fall to silence; the layer lasts attack+sustain+decay
//   volume 0.5             peak level, 0 to 1 (default 0.5)
//   duty 0.5               high part of a square wave's cycle, strictly between 0 and 1
//   vibrato 6 0.02         rate in Hz and depth as a fraction of the frequency
//   arp 0.05 1 1.5 2       every 0.05 s the next frequency ratio; the last one holds
//   lowpass 4000 -> 800    one-pole low-pass cutoff in Hz, optional end cutoff
//   delay 0.1              seconds of silence before the layer starts
//   seed 7                 noise seed (noise of equal seeds is equal)

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Wave { Square, Triangle, Saw, Sine, Noise };

/// One synthesised voice; times in seconds, frequencies in Hz, levels from 0 to 1.
struct Voice {
  Wave wave = Wave::Square;
  float startHz = 440.0f;
  float endHz = 440.0f;
  float attack = 0.0f;
  float sustain = 0.1f;
  float decay = 0.1f;
  float volume = 0.5f;
  float duty = 0.5f;
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;
  float arpStep = 0.0f;
  std::vector<float> arpRatios;
  float lowpassStartHz = 0.0f;  // 0: no filter
  float lowpassEndHz = 0.0f;
  float delay = 0.0f;
  uint32_t seed = 1;

  /// Seconds from the voice's start (after its delay) to its end.
  float Length() const { return attack + sustain + decay; }
};

/// A sound effect: voices mixed together.
struct SoundEffect {
  std::vector<Voice> layers;
};

/// 16-bit signed PCM, interleaved when there is more than one channel.
struct Pcm {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;

  /// Length in seconds.
  double Seconds() const;
};

/// Adds the voice into `mix` from sample `start` on (its delay comes on top). Samples past the end
/// of `mix` are dropped, or, with `wrap`, added at its beginning (for seamless loops). A voice with
/// a pitch that is not positive, a negative time or more than 60 s in all adds nothing.
void MixVoice(const Voice& voice, int sampleRate, std::vector<float>& mix, size_t start, bool wrap);

/// Converts mixed float samples to 16-bit PCM, clipping at full scale.
Pcm ToPcm(const std::vector<float>& mix, int sampleRate);

/// Renders an effect to mono PCM, exactly long enough for its longest playable layer (delay
/// included). Layers that add up past full scale are turned down by a limiter, never clipped.
Pcm RenderEffect(const SoundEffect& effect, int sampleRate = 44100);

/// Outcome of parsing one text; on failure `ok` is false, `line` is the 1-based line at fault
/// (0 when the whole text is at fault) and `reason` says what is wrong.
struct SoundError {
  bool ok = true;
  int line = 0;
  std::string reason;
};

/// Parses an effect text into `out`. Never throws on bad input.
SoundError ParseSoundEffect(std::string_view text, SoundEffect& out);

}  // namespace engine
