#include "platform/assets/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kFullScale16 = 32767.0f;
}  // namespace

Limiter::Limiter(int sampleRate, float makeUp)
    : makeUp_(std::isfinite(makeUp) && makeUp > 0 ? makeUp : 1.0f),
      release_(1.0f -
               std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {}

// Plan: the gain follows the frame's peak down instantly (so the peak lands on the ceiling) and
// otherwise eases back toward 1 by a fixed share per frame.
float Limiter::FrameGain(float peak) {
  gain_ += (1.0f - gain_) * release_;
  if (peak * gain_ > kCeiling)
    gain_ = kCeiling / peak;
  return gain_;
}

void Limiter::Process(std::span<float> samples, int channels) {
  if (channels <= 0)
    return;
  const size_t step = static_cast<size_t>(channels);
  for (size_t at = 0; at + step <= samples.size(); at += step) {
    float peak = 0.0f;
    for (size_t c = 0; c < step; ++c) {
      float& s = samples[at + c];
      s = std::isfinite(s) ? s * makeUp_ : 0.0f;
      peak = std::max(peak, std::fabs(s));
    }
    const float g = FrameGain(peak);
    for (size_t c = 0; c < step; ++c)
      samples[at + c] = std::clamp(samples[at + c] * g, -kCeiling, kCeiling);
  }
}

void Limiter::Process(std::span<int16_t> samples, int channels) {
  if (channels <= 0)
    return;
  const size_t step = static_cast<size_t>(channels);
  float frame[8];
  for (size_t at = 0; at + step <= samples.size(); at += step) {
    // Frames wider than eight channels are limited eight channels at a time.
    for (size_t first = 0; first < step; first += std::size(frame)) {
      const size_t n = std::min(std::size(frame), step - first);
      for (size_t c = 0; c < n; ++c)
        frame[c] = static_cast<float>(samples[at + first + c]) / kFullScale16;
      Process(std::span<float>(frame, n), static_cast<int>(n));
      for (size_t c = 0; c < n; ++c)
        samples[at + first + c] = static_cast<int16_t>(std::lround(frame[c] * kFullScale16));
    }
  }
}

}  // namespace engine
