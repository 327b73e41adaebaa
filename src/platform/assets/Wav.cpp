/*
 * Builds a whole WAV file in memory: a 44-byte header, then the samples as 16-bit PCM. Fields are
 * appended strictly in file order by small helpers that split each value with shifts, low byte
 * first, so the result is the same on any host byte order. A sample rate or channel count that is
 * not positive gives an empty result.
 */
#include "platform/assets/Wav.h"

namespace engine {
namespace {

struct WavLayout {
  static constexpr uint32_t headerBytes = 44;
  static constexpr uint32_t formatChunkBytes = 16;
  static constexpr uint16_t pcmFormat = 1;
  static constexpr uint16_t bitsPerSample = 16;
};

// The array size admits only four-letter tags; the fifth element is the terminating null, which is
// not written.
void PutText(std::vector<uint8_t>& out, const char (&text)[5]) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<uint8_t>(text[i]));
}

void Put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xffu));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, static_cast<uint16_t>(value & 0xffffu));
  Put16(out, static_cast<uint16_t>(value >> 16));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Pcm& pcm) {
  std::vector<uint8_t> out;
  if (pcm.sampleRate <= 0 || pcm.channels <= 0)
    return out;
  const auto channels = static_cast<uint16_t>(pcm.channels);
  const uint16_t blockAlign = channels * (WavLayout::bitsPerSample / 8);
  const auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * sizeof(int16_t));
  out.reserve(WavLayout::headerBytes + dataBytes);
  PutText(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes: 100 mono samples give 44 - 8 +
  // 200 = 236.
  Put32(out, WavLayout::headerBytes - 8 + dataBytes);
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  Put32(out, WavLayout::formatChunkBytes);
  Put16(out, WavLayout::pcmFormat);
  Put16(out, channels);
  Put32(out, static_cast<uint32_t>(pcm.sampleRate));
  Put32(out, static_cast<uint32_t>(pcm.sampleRate) * blockAlign);
  Put16(out, blockAlign);
  Put16(out, WavLayout::bitsPerSample);
  PutText(out, "data");
  Put32(out, dataBytes);
  for (int16_t sample : pcm.samples)
    Put16(out, static_cast<uint16_t>(sample));
  return out;
}

}  // namespace engine
