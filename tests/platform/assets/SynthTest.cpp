#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/assets/Limiter.h"
#include "platform/assets/Music.h"
#include "platform/assets/Synth.h"
#include "platform/assets/Wav.h"
#include "platform/audio/SoundLibrary.h"

namespace engine {
namespace {

constexpr int rate = 44100;

Voice Square(float hz, float attack, float sustain, float decay) {
  Voice voice;
  voice.wave = Wave::Square;
  voice.startHz = voice.endHz = hz;
  voice.attack = attack;
  voice.sustain = sustain;
  voice.decay = decay;
  voice.volume = 0.5f;
  return voice;
}

int SignChanges(const std::vector<int16_t>& samples, size_t from, size_t to) {
  int changes = 0;
  for (size_t i = from + 1; i < to; ++i)
    changes += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
  return changes;
}

Pcm Render(const char* text) {
  SoundEffect effect;
  SoundError error = ParseSoundEffect(text, effect);
  EXPECT_TRUE(error.ok) << error.line << ": " << error.reason;
  return RenderEffect(effect, rate);
}

TEST(SynthTest, LengthFollowsEnvelopeAndDelay) {
  SoundEffect effect{{Square(440, 0.01f, 0.1f, 0.09f)}};
  EXPECT_EQ(RenderEffect(effect, rate).samples.size(),
            static_cast<size_t>(std::lround(0.2 * rate)));
  Voice late = Square(440, 0, 0.05f, 0.05f);
  late.delay = 0.3f;
  effect.layers.push_back(late);
  Pcm pcm = RenderEffect(effect, rate);
  EXPECT_EQ(pcm.samples.size(), static_cast<size_t>(std::lround(0.4 * rate)));
  EXPECT_NEAR(pcm.Seconds(), 0.4, 1e-4);
  EXPECT_EQ(pcm.sampleRate, rate);
  EXPECT_EQ(pcm.channels, 1);
}

TEST(SynthTest, EnvelopeRisesHoldsAndFalls) {
  SoundEffect effect{{Square(100, 0.1f, 0.1f, 0.1f)}};
  Pcm pcm = RenderEffect(effect, rate);
  const auto& s = pcm.samples;
  const size_t attackEnd = rate / 10, sustainEnd = 2 * rate / 10;
  const int full = static_cast<int>(std::lround(0.5 * 32767));
  EXPECT_LE(std::abs(s[0]), 1);
  // A square wave shows the envelope directly: |sample| = level x volume.
  for (size_t i = 1; i < attackEnd; ++i)
    EXPECT_GE(std::abs(s[i]) + 1, std::abs(s[i - 1])) << i;
  for (size_t i = attackEnd; i < sustainEnd; ++i)
    ASSERT_EQ(std::abs(s[i]), full) << i;
  for (size_t i = sustainEnd + 1; i < s.size(); ++i)
    ASSERT_LE(std::abs(s[i]), std::abs(s[i - 1]) + 1) << i;
  EXPECT_LT(std::abs(s.back()), full / 100);
  EXPECT_NEAR(std::abs(s[attackEnd / 2]), full / 2, full / 50);
}

TEST(SynthTest, PitchSlideAndArpeggio) {
  // 441 Hz square for 0.5 s: two sign changes per cycle.
  Pcm steady = RenderEffect(SoundEffect{{Square(441, 0, 0.5f, 0)}}, rate);
  EXPECT_NEAR(SignChanges(steady.samples, 0, steady.samples.size()), 441, 3);

  Pcm falling = Render("freq 2000 -> 200\nsustain 0.5\ndecay 0\n");
  size_t half = falling.samples.size() / 2;
  EXPECT_GT(SignChanges(falling.samples, 0, half),
            2 * SignChanges(falling.samples, half, falling.samples.size()));

  Pcm arp = Render("freq 300\narp 0.25 1 2\nsustain 0.5\ndecay 0\n");
  half = arp.samples.size() / 2;
  EXPECT_NEAR(SignChanges(arp.samples, half, arp.samples.size()),
              2 * SignChanges(arp.samples, 0, half), 4);
}

TEST(SynthTest, LowPassDarkensNoise) {
  auto roughness = [](const Pcm& pcm) {
    double sum = 0;
    for (size_t i = 1; i < pcm.samples.size(); ++i)
      sum += std::abs(pcm.samples[i] - pcm.samples[i - 1]);
    return sum;
  };
  double open = roughness(Render("wave noise\nfreq 20000\nsustain 0.2\ndecay 0\n"));
  double closed = roughness(Render("wave noise\nfreq 20000\nsustain 0.2\ndecay 0\nlowpass 400\n"));
  EXPECT_LT(closed * 5, open);
}

TEST(SynthTest, RenderingIsDeterministicAndSeedsMatter) {
  const char* text =
      "wave noise\nfreq 8000 -> 300\nvibrato 7 0.1\nlowpass 5000 -> 500\nsustain 0.1\nseed 9\n"
      "layer\nwave sine\nfreq 220\narp 0.02 1 1.5\n";
  EXPECT_EQ(Render(text).samples, Render(text).samples);
  EXPECT_NE(Render("wave noise\nseed 1\n").samples, Render("wave noise\nseed 2\n").samples);
}

// Two full layers add up to twice full scale: turned down to the limiter's ceiling, neither
// wrapped round nor clipped.
TEST(SynthTest, LoudLayersAreLimitedInsteadOfWrapping) {
  Pcm pcm = Render(
      "volume 1\nfreq 50\nsustain 0.05\ndecay 0\nlayer\nvolume 1\nfreq 50\nsustain 0.05\ndecay "
      "0\n");
  const int ceiling = static_cast<int>(std::lround(Limiter::kCeiling * 32767));
  for (int16_t sample : pcm.samples)
    ASSERT_EQ(std::abs(static_cast<int>(sample)), ceiling);
}

TEST(SynthTest, HandBuiltVoicesThatMakeNoSenseAddNothing) {
  Voice silentPitch = Square(0, 0, 0.1f, 0);
  Voice negativeTime = Square(440, -1.0f, 0.1f, 0);
  Voice endless = Square(440, 0, 1e9f, 0);
  Voice badFilter = Square(440, 0, 0.1f, 0);
  badFilter.lowpassStartHz = 500;
  badFilter.lowpassEndHz = -1;
  for (const Voice& voice : {silentPitch, negativeTime, endless, badFilter}) {
    EXPECT_TRUE(RenderEffect(SoundEffect{{voice}}, rate).samples.empty());
    std::vector<float> mix(100, 0.0f);
    MixVoice(voice, rate, mix, 0, true);
    EXPECT_EQ(mix, std::vector<float>(100, 0.0f));
  }
}

struct BadSound {
  const char* text;
  int line;
  const char* reason;
};

TEST(SynthTest, BadEffectTextIsReportedWithLineAndReason) {
  const BadSound cases[] = {
      {"", 0, "no settings"},
      {"# only a comment\n", 0, "no settings"},
      {"wave organ\n", 1, "'wave' takes one of"},
      {"freq 0\n", 1, "expected 'freq <Hz> [-> <Hz>]'"},
      {"freq 440 -> \n", 1, "expected 'freq"},
      {"freq 440 to 220\n", 1, "expected 'freq"},
      {"freq 99999\n", 1, "expected 'freq"},
      {"attack -1\n", 1, "'attack' takes one number from 0 to 4"},
      {"decay 0.1s\n", 1, "'decay' takes one number"},
      {"volume 2\n", 1, "'volume' takes one number from 0 to 1"},
      {"duty 1\n", 1, "'duty' takes one number strictly between 0 and 1"},
      {"vibrato 6\n", 1, "expected 'vibrato"},
      {"vibrato 500 0.1\n", 1, "expected 'vibrato"},
      {"arp 0.1\n", 1, "expected 'arp"},
      {"arp 0.1 1 -2\n", 1, "arpeggio ratio '-2'"},
      {"seed -3\n", 1, "'seed' takes one whole number"},
      {"pitch 3\n", 1, "unknown setting 'pitch'"},
      {"freq 440\nfreq 220\n", 2, "'freq' set twice in one layer"},
      {"layer x\n", 1, "'layer' takes nothing"},
      {"attack 0\nsustain 0\ndecay 0\n", 1, "layer has no length"},
      {"sustain 0.1\nlayer\nsustain 0\ndecay 0\n", 2, "layer has no length"},
      {"sustain 3\ndecay 3\n", 1, "longer than 4 seconds"},
      {"layer\nlayer\nlayer\nlayer\nlayer\nlayer\nlayer\nlayer\nlayer\n", 9, "more than 8 layers"},
  };
  for (const BadSound& bad : cases) {
    SoundEffect effect;
    SoundError error = ParseSoundEffect(bad.text, effect);
    EXPECT_FALSE(error.ok) << bad.text;
    EXPECT_EQ(error.line, bad.line) << bad.text << " -> " << error.reason;
    EXPECT_NE(error.reason.find(bad.reason), std::string::npos)
        << bad.text << " -> " << error.reason;
    EXPECT_TRUE(effect.layers.empty()) << "a failed parse must leave the output alone";
  }
}

TEST(SynthTest, WavHeaderDescribesThePcm) {
  Pcm pcm;
  pcm.sampleRate = 22050;
  pcm.channels = 2;
  pcm.samples = {1, -1, 0x1234, -32768};
  std::vector<uint8_t> wav = EncodeWav(pcm);
  ASSERT_EQ(wav.size(), 44u + 8u);
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(wav[at] | (wav[at + 1] << 8)); };
  auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  EXPECT_EQ(u32(4), 36u + 8u);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(u32(16), 16u);
  EXPECT_EQ(u16(20), 1u);      // PCM
  EXPECT_EQ(u16(22), 2u);      // channels
  EXPECT_EQ(u32(24), 22050u);  // sample rate
  EXPECT_EQ(u32(28), 22050u * 4u);
  EXPECT_EQ(u16(32), 4u);   // block align
  EXPECT_EQ(u16(34), 16u);  // bits
  EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
  EXPECT_EQ(u32(40), 8u);
  EXPECT_EQ((std::vector<uint8_t>(wav.begin() + 44, wav.end())),
            (std::vector<uint8_t>{0x01, 0x00, 0xff, 0xff, 0x34, 0x12, 0x00, 0x80}));

  pcm.sampleRate = 0;
  EXPECT_TRUE(EncodeWav(pcm).empty());
}

TEST(SynthTest, NoteNames) {
  EXPECT_FLOAT_EQ(NoteFrequency("A4"), 440.0f);
  EXPECT_NEAR(NoteFrequency("C4"), 261.63f, 0.01f);
  EXPECT_NEAR(NoteFrequency("A5"), 880.0f, 0.01f);
  EXPECT_FLOAT_EQ(NoteFrequency("A#4"), NoteFrequency("Bb4"));
  for (const char* bad : {"", "A", "H4", "a4", "A#", "A10", "Ax4", "C#4x"})
    EXPECT_EQ(NoteFrequency(bad), 0.0f) << bad;
}

TEST(SynthTest, MusicTimingHoldsAndSeamlessLoop) {
  const char* text =
      "tempo 120\nsteps 2\nrate 8000\n"
      "instrument lead square volume 0.5 decay 0.2\n"
      "pattern a\nlead A4 - . .\nlead . . . C5\n"
      "song a a\n";
  Song song;
  SoundError error = ParseMusic(text, song);
  ASSERT_TRUE(error.ok) << error.line << ": " << error.reason;
  EXPECT_DOUBLE_EQ(song.StepSeconds(), 0.25);
  EXPECT_EQ(song.totalSteps, 16);
  ASSERT_EQ(song.notes.size(), 4u);
  EXPECT_EQ(song.notes[0].step, 0);
  EXPECT_EQ(song.notes[0].length, 2);
  EXPECT_FLOAT_EQ(song.notes[0].hz, 440.0f);
  EXPECT_EQ(song.notes[1].step, 7);
  EXPECT_EQ(song.notes[2].step, 8);

  Pcm pcm = RenderMusic(song);
  EXPECT_EQ(pcm.sampleRate, 8000);
  EXPECT_EQ(pcm.samples.size(), 4u * 8000u);
  // The held A4 sounds through step 1 and has decayed by step 3 (0.2 s after its end).
  EXPECT_NE(pcm.samples[static_cast<size_t>(0.45 * 8000)], 0);
  EXPECT_EQ(pcm.samples[static_cast<size_t>(0.72 * 8000)], 0);
  // The last C5 ends at the loop's end; its decay wraps around onto the first samples.
  Song tail = song;
  tail.notes.erase(tail.notes.begin());
  tail.notes.erase(tail.notes.begin() + 1);
  Pcm wrapped = RenderMusic(tail);
  EXPECT_NE(wrapped.samples[static_cast<size_t>(0.1 * 8000)], 0);
  EXPECT_EQ(RenderMusic(song).samples, pcm.samples);
}

TEST(SynthTest, BadMusicTextIsReportedWithLineAndReason) {
  const std::string head = "instrument lead square\n";
  const BadSound cases[] = {
      {"tempo 5\n", 1, "'tempo' takes beats per minute"},
      {"steps 2.5\n", 1, "'steps' takes a whole number"},
      {"rate 1000\n", 1, "'rate' takes a whole sample rate"},
      {"volume x\n", 1, "'volume' takes a level"},
      {"instrument lead\n", 1, "expected 'instrument <name> <wave>"},
      {"instrument lead organ\n", 1, "'wave' takes one of"},
      {"instrument song square\n", 1, "is a directive"},
      {"instrument lead square gate 2\n", 1, "'gate' takes a fraction"},
      {"instrument lead square decay\n", 1, "'decay' has no value"},
      {"instrument lead square shimmer 1\n", 1, "unknown instrument setting 'shimmer'"},
      {"instrument lead square note H2\n", 1, "'note' takes a note name"},
      {"instrument lead square\ninstrument lead sine\n", 2, "instrument 'lead' defined twice"},
      {"lead C4\n", 1, "unknown directive 'lead'"},
      {"instrument lead square\npattern a\nbass C4\n", 3,
       "unknown instrument 'bass' in pattern 'a'"},
      {"instrument lead square\ninstrument bass sine\npattern a\nlead C4 .\nbass C4\nsong a\n", 3,
       "track 'bass' has 1 steps, expected 2"},
      {"instrument lead square\npattern a\nlead - C4\nsong a\n", 2,
       "holds '-' with no note before it"},
      {"instrument lead square\npattern a\nlead C4 Q4\nsong a\n", 2, "'Q4' is not a note"},
      {"instrument lead square\npattern a\nsong a\n", 2, "pattern has no tracks"},
      {"instrument lead square\npattern a\nlead C4\npattern a\n", 4, "pattern 'a' defined twice"},
      {"instrument lead square\npattern a\nlead C4\n", 0, "no 'song' line"},
      {"instrument lead square\npattern a\nlead C4\nsong a b\n", 4, "unknown pattern 'b'"},
      {"tempo 20\nsteps 1\ninstrument lead square\npattern a\nlead C4 . . . . . . . . . . . . . . "
       ". . . . . . . . . . . . . . . "
       ". . . . . . . . . . .\nsong a a\n",
       6, "longer than 120 seconds"},
  };
  for (const BadSound& bad : cases) {
    Song song;
    SoundError error = ParseMusic(bad.text, song);
    EXPECT_FALSE(error.ok) << bad.text;
    EXPECT_EQ(error.line, bad.line) << bad.text << " -> " << error.reason;
    EXPECT_NE(error.reason.find(bad.reason), std::string::npos)
        << bad.text << " -> " << error.reason;
  }
}

TEST(SynthTest, RandomTextNeverCrashesEitherParser) {
  std::mt19937 random(4321);
  const std::vector<std::string> words = {
      "wave",    "noise", "freq",    "->",      "attack", "sustain", "decay",
      "layer",   "arp",   "vibrato", "lowpass", "tempo",  "steps",   "instrument",
      "pattern", "song",  "a",       "C4",      "-",      ".",       "x",
      "0",       "0.01",  "1e30",    "-3",      "nan",    "\n",      "\n"};
  for (int round = 0; round < 1500; ++round) {
    std::string text;
    int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i)
      text += words[random() % words.size()] + " ";
    SoundEffect effect;
    SoundError effectError = ParseSoundEffect(text, effect);
    if (effectError.ok) {
      EXPECT_LT(RenderEffect(effect, 8000).Seconds(), 40.0);
    }
    Song song;
    SoundError musicError = ParseMusic(text, song);
    if (musicError.ok) {
      EXPECT_LE(RenderMusic(song).Seconds(), 120.0);
    }
    EXPECT_TRUE(effectError.ok || !effectError.reason.empty());
    EXPECT_TRUE(musicError.ok || !musicError.reason.empty());
  }
}

TEST(SynthTest, EveryShippedSoundParsesWithinItsLengthBudget) {
  SoundLibrary library = LoadSoundDirectory(std::string(CAZA_DATA_DIR) + "/sound");
  for (const std::string& error : library.errors)
    ADD_FAILURE() << error;
  for (const char* name :
       {"revolver", "escopeta", "bazooka", "grenade_launcher", "machinegun", "explosion", "knife",
        "hurt", "enemy_hurt", "enemy_hurt2", "enemy_hurt3", "coin", "pickup", "kaching", "error",
        "reward", "jump", "button", "death"}) {
    const Pcm* pcm = library.FindEffect(name);
    ASSERT_NE(pcm, nullptr) << name;
    EXPECT_GT(pcm->Seconds(), 0.0) << name;
    EXPECT_LT(pcm->Seconds(), 1.0) << name;
    int peak = 0;
    for (int16_t sample : pcm->samples)
      peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_GT(peak, 3000) << name << " is nearly silent";
  }
  for (const char* name : {"music_level", "music_menu"}) {
    const Pcm* pcm = library.FindMusic(name);
    ASSERT_NE(pcm, nullptr) << name;
    EXPECT_GE(pcm->Seconds(), 16.0) << name;
    EXPECT_LE(pcm->Seconds(), 32.0) << name;
  }
  EXPECT_EQ(library.FindEffect("music_level"), nullptr);
}

TEST(SynthTest, DirectoryLoadKeepsGoodFilesAndReportsBadOnes) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "caza_synth_test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "beep.txt") << "freq 880\nsustain 0.05\ndecay 0.05\n";
  std::ofstream(dir / "broken.txt") << "freq 880\nwobble 3\n";
  std::ofstream(dir / "music_tiny.txt") << "instrument a sine\npattern p\na C4 E4\nsong p\n";
  SoundLibrary library = LoadSoundDirectory(dir.string(), 22050);
  ASSERT_NE(library.FindEffect("beep"), nullptr);
  EXPECT_EQ(library.FindEffect("beep")->sampleRate, 22050);
  EXPECT_EQ(library.FindEffect("beep")->samples.size(), 2205u);
  ASSERT_NE(library.FindMusic("music_tiny"), nullptr);
  EXPECT_EQ(library.FindEffect("broken"), nullptr);
  ASSERT_EQ(library.errors.size(), 1u);
  EXPECT_NE(library.errors[0].find("broken.txt:2: unknown setting 'wobble'"), std::string::npos)
      << library.errors[0];
  fs::remove_all(dir);

  EXPECT_EQ(LoadSoundDirectory((dir / "nowhere").string()).errors.size(), 1u);
}

}  // namespace
}  // namespace engine
