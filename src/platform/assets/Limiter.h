#pragma once
// A peak limiter: whatever goes in, nothing comes out beyond its ceiling. The gain drops at once
// to meet a peak (no sample is ever clipped) and climbs back over the release time, so a loud
// moment is turned down smoothly instead of squared off.
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

class Limiter {
 public:
  /// Highest level that leaves the limiter, as a fraction of full scale.
  static constexpr float kCeiling = 0.97f;
  /// Seconds for the gain to recover most of the way after a peak.
  static constexpr float kReleaseSeconds = 0.08f;
  /// The window's mixer adds its channels with hard clipping, so it mixes at this fraction of
  /// the level (this many full-scale sounds at once still fit) and a limiter with this make-up
  /// gain brings the level back.
  static constexpr int kMixHeadroom = 4;

  /// `sampleRate` in frames per second (at least 1); `makeUp` multiplies the input first, for a
  /// mix taken quietly to keep headroom.
  explicit Limiter(int sampleRate, float makeUp = 1.0f);

  /// Limits interleaved float samples in place (full scale ±1), `channels` per frame, all
  /// channels of a frame turned down together. Non-finite samples become silence.
  void Process(std::span<float> samples, int channels);
  /// The same for 16-bit samples (full scale ±32767).
  void Process(std::span<int16_t> samples, int channels);

  /// The gain applied to the last frame (1 when nothing was turned down).
  float Gain() const { return gain_; }

 private:
  float FrameGain(float peak);
  float makeUp_;
  float release_;  // share of the distance back to full gain regained each frame
  float gain_ = 1.0f;
};

}  // namespace engine
