#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/assets/Limiter.h"
#include "platform/assets/Synth.h"
#include "platform/audio/SoundLibrary.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kFull = 32767;
const int kCeiling16 = static_cast<int>(std::lround(Limiter::kCeiling * kFull));

int Clipped(const std::vector<int16_t>& samples) {
  return static_cast<int>(std::count_if(samples.begin(), samples.end(),
                                        [](int16_t s) { return s >= kFull || s <= -kFull; }));
}

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples)
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

const SoundLibrary& Shipped() {
  static const SoundLibrary library =
      LoadSoundDirectory(std::string(CAZA_DATA_DIR) + "/sound", kRate);
  return library;
}

TEST(LimiterTest, LeavesWhatFitsUntouchedAndTurnsDownOnlyPeaks) {
  // A quiet tone, a burst far past full scale, then the quiet tone again.
  std::vector<float> mix;
  for (int i = 0; i < kRate / 10; ++i)
    mix.push_back(0.3f * std::sin(static_cast<float>(i) * 0.05f));
  const std::vector<float> quiet = mix;
  for (int i = 0; i < kRate / 20; ++i)
    mix.push_back(i % 2 ? 2.5f : -2.5f);
  for (int i = 0; i < kRate / 2; ++i)
    mix.push_back(0.3f);
  Limiter limiter(kRate);
  limiter.Process(mix, 1);
  for (size_t i = 0; i < quiet.size(); ++i)
    ASSERT_EQ(mix[i], quiet[i]) << i;
  for (float s : mix)
    ASSERT_LE(std::fabs(s), Limiter::kCeiling);
  // Half a second after the burst the level is back.
  EXPECT_NEAR(mix.back(), 0.3f, 0.01f);
}

TEST(LimiterTest, BadSamplesAndChannelCountsAreHarmless) {
  std::vector<float> mix{std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), 0.5f};
  Limiter(kRate).Process(mix, 1);
  EXPECT_EQ(mix[0], 0.0f);
  EXPECT_EQ(mix[1], 0.0f);
  EXPECT_EQ(mix[2], 0.5f);
  std::vector<int16_t> pcm{1000, -1000};
  Limiter(kRate).Process(pcm, 0);
  EXPECT_EQ(pcm, (std::vector<int16_t>{1000, -1000}));
}

TEST(LimiterTest, StereoChannelsAreTurnedDownTogether) {
  // A loud left with a quiet right: the right is turned down by the same gain, so the image
  // does not swing.
  std::vector<int16_t> pcm;
  for (int i = 0; i < 100; ++i) {
    pcm.push_back(12000);
    pcm.push_back(2000);
  }
  Limiter limiter(kRate, 4.0f);
  limiter.Process(pcm, 2);
  for (size_t i = 0; i + 1 < pcm.size(); i += 2) {
    ASSERT_LE(pcm[i], kCeiling16);
    EXPECT_NEAR(static_cast<float>(pcm[i]) / pcm[i + 1], 6.0f, 0.05f) << i;
  }
}

TEST(LimiterTest, ShippedEffectsAreNeverClipped) {
  for (const auto& [name, pcm] : Shipped().effects)
    EXPECT_EQ(Clipped(pcm.samples), 0) << name;
}

// The window's chain, as the mixer runs it: each voice at its channel volume, the sum clipped
// to 16 bits, then the limiter. A revolver shot over the level music used to clip a handful of
// samples at every shot; now none reach full scale, and the loudness is kept.
TEST(LimiterTest, ShotsOverTheLevelMusicAreNeverClipped) {
  const Pcm* shot = Shipped().FindEffect("revolver");
  const Pcm* music = Shipped().FindMusic("music_level");
  ASSERT_TRUE(shot && music);
  constexpr int kMax = 128;  // the mixer's full channel volume
  const int effects = kMax / Limiter::kMixHeadroom;
  const int musicVolume = static_cast<int>(std::lround(kMax * 0.6f / Limiter::kMixHeadroom));
  auto mixed = [&](size_t at, int effectVolume, int musicVol, int channelsAtOnce) {
    std::vector<int16_t> out;
    for (size_t i = 0; i < shot->samples.size(); ++i) {
      const int m = music->samples[(at + i) % music->samples.size()] * musicVol / kMax;
      const int e = shot->samples[i] * effectVolume / kMax * channelsAtOnce;
      out.push_back(static_cast<int16_t>(std::clamp(m + e, -kFull - 1, kFull)));
    }
    return out;
  };
  int clippedBefore = 0;
  for (size_t at = 0; at < music->samples.size(); at += music->samples.size() / 16) {
    clippedBefore += Clipped(mixed(at, kMax, static_cast<int>(kMax * 0.6f), 1));
    for (int atOnce : {1, 3}) {
      std::vector<int16_t> out = mixed(at, effects, musicVolume, atOnce);
      Limiter(kRate, static_cast<float>(Limiter::kMixHeadroom)).Process(out, 1);
      ASSERT_EQ(Clipped(out), 0) << at << " with " << atOnce << " shots";
      ASSERT_LE(Peak(out), kCeiling16);
      if (atOnce == 1) {
        EXPECT_GT(Peak(out), Peak(shot->samples) * 3 / 4) << "the shot lost its punch";
      }
    }
  }
  // What the mixer did at full channel volume: the reason for the headroom.
  EXPECT_GT(clippedBefore, 0);
}

}  // namespace
}  // namespace engine
