#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/Limiter.h"
#include "platform/assets/Wav.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Tasks.h"
#include "platform/core/World.h"
#include "platform/sdl/SdlGameData.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 32;
// Mix_OpenAudio counts this in sample frames: 1024 at 44100 Hz is about 23 ms of sound per buffer.
constexpr int kChunkBytes = 1024;
// The music sits under the effects.
constexpr float kMusicShare = 0.6f;
// Mixed quietly, then brought back up by the limiter, which turns down only what would clip.
constexpr int kHeadroom = Limiter::kMixHeadroom;

// MIX_MAX_VOLUME is 128, so a headroom of 4, say, would turn level 1 into 32 and level 0.5 into
// 16.
int MixerVolume(float level) {
  return static_cast<int>(std::lround(level * MIX_MAX_VOLUME / kHeadroom));
}

std::unique_ptr<Limiter> gLimiter;
int gMixChannels = 2;

// SDL_mixer calls this on its audio thread with each mixed buffer, which is changed in place. The
// byte count becomes a count of interleaved samples: 4096 bytes are 2048 samples, or 1024 stereo
// frames.
void LimitMix(void*, Uint8* stream, int bytes) {
  if (!gLimiter)
    return;
  gLimiter->Process(std::span<int16_t>(reinterpret_cast<int16_t*>(stream),
                                       static_cast<size_t>(bytes) / sizeof(int16_t)),
                    gMixChannels);
}

struct MixerAssets {
  std::map<std::string, Mix_Chunk*, std::less<>> effects;
  std::map<std::string, Mix_Music*, std::less<>> music;
  std::vector<std::vector<uint8_t>> musicBytes;  // Mix_Music streams from these
};
MixerAssets* gAssets = nullptr;

// The sounds as the mixer takes them: each clip's length and its WAV bytes.
struct PreparedSounds {
  std::vector<std::string> errors;
  std::map<std::string, double> lengths;
  std::vector<std::pair<std::string, std::vector<uint8_t>>> effects, music;
};
std::future<PreparedSounds> gPreparing;

PreparedSounds Prepare(const std::string& directory) {
  SoundLibrary library = LoadSoundDirectory(directory, kRate);
  PreparedSounds p;
  p.errors = std::move(library.errors);
  auto encode = [&p](const std::map<std::string, Pcm>& from, auto& to) {
    for (const auto& [name, pcm] : from) {
      p.lengths[name] = pcm.Seconds();
      to.emplace_back(name, EncodeWav(pcm));
    }
  };
  encode(library.effects, p.effects);
  encode(library.music, p.music);
  return p;
}

class MixerBackend : public AudioBackend {
 public:
  void Start(const AudioVoice& voice) override {
    if (voice.music) {
      auto it = gAssets->music.find(voice.clip);
      if (it == gAssets->music.end())
        return Missing(voice.clip);
      // This count is of plays, so 1 plays once; Mix_PlayChannel below counts repeats, so there 0
      // plays once. New music replaces the piece before it, whose voice id then matches nothing in
      // Stop.
      if (Mix_PlayMusic(it->second, voice.loop ? -1 : 1) == 0)
        musicVoice_ = voice.id;
      return;
    }
    auto it = gAssets->effects.find(voice.clip);
    if (it == gAssets->effects.end())
      return Missing(voice.clip);
    // The first -1 asks for a free channel; with all 32 busy the call fails and the sound is
    // dropped.
    const int channel = Mix_PlayChannel(-1, it->second, voice.loop ? -1 : 0);
    if (channel < 0)
      return;
    // A channel freed by a finished sound may be taken again at once: the older voice no longer
    // owns it, so stopping that voice later must not cut this one.
    std::erase_if(playing_, [&](const auto& entry) { return entry.second.channel == channel; });
    playing_[voice.id] = {channel, it->second};
  }
  void Stop(int voiceId) override {
    if (voiceId == musicVoice_) {
      Mix_HaltMusic();
      musicVoice_ = 0;
      return;
    }
    auto it = playing_.find(voiceId);
    if (it == playing_.end())
      return;
    // A sound that ended by itself still has its entry here, so the channel is halted only while
    // it plays.
    if (Mix_Playing(it->second.channel))
      Mix_HaltChannel(it->second.channel);
    playing_.erase(it);
  }
  void SetPaused(bool paused) override {
    paused_ = paused;
    Apply();
  }
  void SetVolumes(float music, float effects) override {
    music_ = music;
    effects_ = effects;
    Apply();
  }

 private:
  struct Channel {
    int channel;
    Mix_Chunk* chunk;
  };
  void Missing(const std::string& clip) {
    if (warned_.insert(clip).second)
      LogWarn("no sound named ", clip);
  }
  // The mute is a volume of 0, so sounds started under it stay silent and the window's own
  // suspension (a mixer pause) never lifts it.
  void Apply() {
    Mix_Volume(-1, paused_ ? 0 : MixerVolume(effects_));
    Mix_VolumeMusic(paused_ ? 0 : MixerVolume(music_ * kMusicShare));
  }
  std::map<int, Channel> playing_;
  std::set<std::string, std::less<>> warned_;
  int musicVoice_ = 0;
  bool paused_ = false;
  float music_ = 1, effects_ = 1;
};

// On Linux a machine with no sound card and no sound server makes ALSA print a page of errors
// before the mixer gives up; asking first keeps the log to our one line.
bool NoSoundOnThisMachine() {
#ifdef __linux__
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER"))
    return false;
  std::error_code error;
  if (std::filesystem::exists("/dev/snd", error))
    return false;
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  if (run && (std::filesystem::exists(std::filesystem::path(run) / "pulse" / "native", error) ||
              std::filesystem::exists(std::filesystem::path(run) / "pipewire-0", error)))
    return false;
  return true;
#else
  return false;
#endif
}

}  // namespace

void PrepareSdlAudio() {
  if (!gPreparing.valid())
    gPreparing = std::async(kOwnThread, Prepare, GameDataDir() + "/sound");
}

bool StartSdlAudio(World& world) {
  PrepareSdlAudio();
  const PreparedSounds sounds = gPreparing.get();
  // Sounds are rendered even without a device: their lengths time the sound-effect objects.
  for (const std::string& e : sounds.errors)
    LogError("sound: ", e);
  for (const auto& [name, seconds] : sounds.lengths)
    Audio::DefineClip(name, seconds);
  if (NoSoundOnThisMachine()) {
    LogWarn("no sound card or sound server: the game runs silent");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarn("no audio (", SDL_GetError(), "): the game runs silent");
    return false;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkBytes) != 0) {
    LogWarn("no audio device (", Mix_GetError(), "): the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  Mix_Volume(-1, MixerVolume(1));
  Mix_VolumeMusic(MixerVolume(kMusicShare));
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS && channels > 0) {
    gMixChannels = channels;
    gLimiter = std::make_unique<Limiter>(rate, static_cast<float>(kHeadroom));
    Mix_SetPostMix(LimitMix, nullptr);
  } else {
    LogWarn("audio: the device's format (", format, ") has no limiter; mixing quietly");
  }
  gAssets = new MixerAssets;
  for (const auto& [name, wav] : sounds.effects) {
    if (Mix_Chunk* c =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1)) {
      gAssets->effects[name] = c;
    } else {
      LogError("sound: cannot load ", name, ": ", Mix_GetError());
    }
  }
  for (const auto& [name, bytes] : sounds.music) {
    gAssets->musicBytes.push_back(bytes);
    const std::vector<uint8_t>& wav = gAssets->musicBytes.back();
    if (Mix_Music* m =
            Mix_LoadMUS_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1)) {
      gAssets->music[name] = m;
    } else {
      LogError("music: cannot load ", name, ": ", Mix_GetError());
    }
  }
  Audio::SetBackendFactory([] { return std::make_unique<MixerBackend>(); });
  if (Audio* audio = world.FindService<Audio>()) {
    const bool paused = audio->Paused();
    audio->SetBackend(std::make_unique<MixerBackend>());
    audio->Backend().SetPaused(paused);
  }
  LogInfo("audio: ", gAssets->effects.size(), " effects and ", gAssets->music.size(),
          " music loops");
  return true;
}

void SuspendSdlAudio(bool suspended) {
  if (!gAssets)
    return;
  if (suspended) {
    // A mixer pause holds the sounds at their position and leaves the volumes alone, so the
    // player's mute outlasts it.
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

void StopSdlAudio() {
  if (!gAssets)
    return;
  Audio::SetBackendFactory(nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // The hook goes before the limiter it uses, and the music before gAssets, whose bytes it streams
  // from.
  Mix_SetPostMix(nullptr, nullptr);
  gLimiter.reset();
  for (auto& [name, c] : gAssets->effects)
    Mix_FreeChunk(c);
  for (auto& [name, m] : gAssets->music)
    Mix_FreeMusic(m);
  delete gAssets;
  gAssets = nullptr;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
