// Audio sources, one-shot sound templates, the music object and the global audio pause.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Avisos.h"
#include "Pasos.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Library.h"
#include "platform/core/World.h"
#include "platform/scenario/Scenario.h"

namespace engine {
namespace {

using caza::prueba::kFrame;
constexpr double kCoinSeconds = 0.25;

class AudioTest : public ::testing::Test, public caza::prueba::Pasos {
 protected:
  AudioTest() : Pasos(world) {}
  static void SetUpTestSuite() {
    Audio::DefineClip("prueba_moneda", kCoinSeconds);
    Audio::DefineClip("prueba_error", kCoinSeconds);
    Audio::DefineClip("prueba_musica", 2.0);
    Library::DefineTemplate("PruebaAudio.SonidoMoneda",
                            [](GameObject& root) { root.Add<OneShotSound>("prueba_moneda"); });
    Library::DefineTemplate("PruebaAudio.SonidoError",
                            [](GameObject& root) { root.Add<OneShotSound>("prueba_error"); });
    Library::DefineScene("PruebaAudio.Nivel", [](World& w) {
      GameObject& musica = w.CreateObject("MusicaFondo");
      musica.persistent = true;
      auto* source = musica.Add<AudioSource>("prueba_musica", true);
      source->music = true;
    });
    Library::DefineScene("PruebaAudio.Vacia", [](World&) {});
  }
  GameObject* Copy(const char* name) { return world.Instantiate(Library::FindTemplate(name)); }

  World world;
  Audio& audio = world.GetService<Audio>();
};

TEST_F(AudioTest, PauseSilencesSoundsStartedDuringItAndOutlastsSceneLoads) {
  audio.SetPaused(true);
  ASSERT_TRUE(world.LoadSceneNow("PruebaAudio.Nivel"));
  EXPECT_EQ(audio.TimesStarted("prueba_musica"), 1);
  EXPECT_EQ(audio.TimesHeard("prueba_musica"), 0);

  ASSERT_TRUE(world.LoadSceneNow("PruebaAudio.Vacia"));
  EXPECT_TRUE(audio.Paused());
  ASSERT_NE(world.Find("MusicaFondo"), nullptr);
  EXPECT_TRUE(world.Find("MusicaFondo")->Get<AudioSource>()->IsPlaying());

  ASSERT_NE(Copy("PruebaAudio.SonidoError"), nullptr);
  EXPECT_EQ(audio.TimesStarted("prueba_error"), 1);
  EXPECT_EQ(audio.TimesHeard("prueba_error"), 0);
  // The backend learnt of the pause before the new voice's start, so it keeps it silent.
  const auto& events = audio.Recording()->Events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().kind, RecordingAudioBackend::Kind::Pause);
  EXPECT_EQ(events.back().kind, RecordingAudioBackend::Kind::Start);

  // The effect runs out while muted and is never heard; the music, still running, is heard on
  // resume without starting again.
  Frames(20);
  audio.SetPaused(false);
  EXPECT_EQ(audio.TimesHeard("prueba_error"), 0);
  EXPECT_EQ(audio.TimesHeard("prueba_musica"), 1);
  EXPECT_EQ(audio.TimesStarted("prueba_musica"), 1);
  ASSERT_NE(Copy("PruebaAudio.SonidoError"), nullptr);
  EXPECT_EQ(audio.TimesHeard("prueba_error"), 1);
}

TEST_F(AudioTest, SoundCopyPlaysOnceAndRemovesItselfWhenItsClipEndsEvenWhenTheGameIsFrozen) {
  world.SetTimeScale(0);
  ObjectHandle sound = Copy("PruebaAudio.SonidoMoneda");
  ASSERT_TRUE(sound);
  EXPECT_EQ(audio.TimesHeard("prueba_moneda"), 1);
  EXPECT_EQ(audio.PlayingCount(), 1);

  const int framesInClip = static_cast<int>(kCoinSeconds / kFrame);  // 15
  Frames(framesInClip - 1);
  EXPECT_TRUE(sound);
  EXPECT_TRUE(sound->Get<OneShotSound>()->IsPlaying());
  Frames(1);
  EXPECT_FALSE(sound);
  EXPECT_EQ(audio.PlayingCount(), 0);
  EXPECT_EQ(audio.TimesStarted("prueba_moneda"), 1);
  EXPECT_EQ(audio.Recording()->Starts("prueba_moneda"), 1);
}

TEST_F(AudioTest, SoundCopyWithoutAClipGoesAwayAtTheEndOfTheFrame) {
  GameObject& o = world.CreateObject("SinSonido");
  caza::prueba::AvisosEsperados avisos;
  o.Add<OneShotSound>();
  ObjectHandle h(&o);
  Frames(1);
  EXPECT_FALSE(h);
  EXPECT_THAT(avisos.Lineas(),
              ::testing::ElementsAre("OneShotSound on SinSonido: no clip; removing it"));
  EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(AudioTest, SourceLoopsUntilItsObjectGoesAndReplaysWhenReactivated) {
  GameObject& o = world.CreateObject("Fuente");
  auto* source = o.Add<AudioSource>("prueba_moneda", true);
  EXPECT_EQ(audio.TimesStarted("prueba_moneda"), 1);
  Frames(60);  // four times the clip's length
  EXPECT_TRUE(source->IsPlaying());

  o.SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  o.SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(audio.TimesStarted("prueba_moneda"), 2);

  o.Remove();
  Frames(1);
  EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(AudioTest, SourceStartingInactivePlaysWhenFirstActivatedOnly) {
  GameObject& parent = world.CreateObject("Padre");
  parent.SetActive(false);
  GameObject& child = world.CreateObject("Hijo", &parent);
  child.Add<AudioSource>("prueba_error");
  EXPECT_EQ(audio.TimesStarted("prueba_error"), 0);
  parent.SetActive(true);
  EXPECT_EQ(audio.TimesStarted("prueba_error"), 1);
}

// The player's levels are held to 0..1, a bad one is refused, and a backend plugged in later (the
// window's mixer) starts from them.
TEST_F(AudioTest, VolumesAreHeldInRangeAndReachEveryBackend) {
  audio.SetVolumes(0.4f, 1.5f);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.4f);
  EXPECT_FLOAT_EQ(audio.EffectsVolume(), 1.0f);
  {
    caza::prueba::AvisosEsperados avisos;
    audio.SetVolumes(std::nanf(""), -2.0f);
    EXPECT_THAT(avisos.Lineas(), ::testing::ElementsAre("Audio: music volume nan refused"));
  }
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.4f);
  EXPECT_FLOAT_EQ(audio.EffectsVolume(), 0.0f);
  ASSERT_NE(audio.Recording(), nullptr);
  EXPECT_FLOAT_EQ(audio.Recording()->musicVolume, 0.4f);

  audio.SetBackend(std::make_unique<RecordingAudioBackend>());
  EXPECT_FLOAT_EQ(audio.Recording()->musicVolume, 0.4f);
  EXPECT_FLOAT_EQ(audio.Recording()->effectsVolume, 0.0f);
}

TEST_F(AudioTest, UnknownClipsTakeTheDefaultLengthAndBadLengthsAreRefused) {
  EXPECT_DOUBLE_EQ(Audio::ClipLength("prueba_nunca_definido"), Audio::kDefaultClipSeconds);
  caza::prueba::AvisosEsperados avisos;
  Audio::DefineClip("prueba_mala", -1);
  Audio::DefineClip("prueba_mala", std::nan(""));
  EXPECT_DOUBLE_EQ(Audio::ClipLength("prueba_mala"), Audio::kDefaultClipSeconds);
  EXPECT_EQ(audio.Play(""), 0);
  EXPECT_EQ(audio.PlayingCount(), 0);
  EXPECT_THAT(avisos.Lineas(),
              ::testing::ElementsAre("audio: refused length -1 for clip 'prueba_mala'",
                                     "audio: refused length nan for clip 'prueba_mala'",
                                     "audio: Play without a clip"));
}

TEST_F(AudioTest, RenderedSoundsGiveTheirLengthsToTheClipTable) {
  SoundLibrary library;
  library.effects["prueba_pcm_efecto"] = Pcm{8000, 1, std::vector<int16_t>(4000)};
  library.music["prueba_pcm_musica"] = Pcm{8000, 2, std::vector<int16_t>(32000)};
  EXPECT_EQ(DefineClipLengths(library), 2);
  EXPECT_DOUBLE_EQ(Audio::ClipLength("prueba_pcm_efecto"), 0.5);
  EXPECT_DOUBLE_EQ(Audio::ClipLength("prueba_pcm_musica"), 2.0);
}

TEST_F(AudioTest, ScenariosAskWhatWasHeard) {
  ASSERT_NE(Copy("PruebaAudio.SonidoMoneda"), nullptr);
  EXPECT_EQ(
      Scenario::Run("oido", "expect heard prueba_moneda 1\nexpect audiopaused false\n", world), 0);
  EXPECT_EQ(Scenario::Run("no-oido", "expect heard prueba_error 1\n", world), 1);
}

}  // namespace
}  // namespace engine
