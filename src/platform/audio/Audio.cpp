/*
 * Tracks voices by computed end times and passes each change on to a backend that makes or records
 * the sound. Play stores a voice with its end time; IsPlaying and FrameStart compare that with the
 * world's real time, and FrameStart drops the finished ones. Clip lengths and the backend factory
 * are shared by the whole process, while voices, tallies, volumes and the pause belong to one
 * Audio. A length or factory set later leaves running voices and existing services as they are.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {
namespace {

struct ClipTable {
  std::map<std::string, double, std::less<>> lengths;
  std::set<std::string, std::less<>> warned;
};
ClipTable& Clips() {
  static ClipTable table;
  return table;
}
std::function<std::unique_ptr<AudioBackend>()>& Factory() {
  static std::function<std::unique_ptr<AudioBackend>()> factory;
  return factory;
}
std::unique_ptr<AudioBackend> MakeBackend() {
  if (Factory()) {
    if (auto made = Factory()())
      return made;
    LogWarn("audio: the backend factory made nothing; recording only");
  }
  return std::make_unique<RecordingAudioBackend>();
}

}  // namespace

Audio::Audio(World& world) : world_(world), backend_(MakeBackend()) {}

void Audio::DefineClip(const std::string& clip, double seconds) {
  // NaN compares false with 0, so it needs the finite test. Zero is accepted: a one-shot voice of
  // that length has ended as soon as it starts.
  if (clip.empty() || !std::isfinite(seconds) || seconds < 0) {
    LogWarn("audio: refused length ", seconds, " for clip '", clip, "'");
    return;
  }
  Clips().lengths[clip] = seconds;
}

double Audio::ClipLength(std::string_view clip) {
  ClipTable& t = Clips();
  if (auto it = t.lengths.find(clip); it != t.lengths.end())
    return it->second;
  if (t.warned.emplace(clip).second) {
    LogDebug("audio: no length known for clip '", clip, "'; taking ", kDefaultClipSeconds, " s");
  }
  return kDefaultClipSeconds;
}

void Audio::SetBackendFactory(std::function<std::unique_ptr<AudioBackend>()> factory) {
  Factory() = std::move(factory);
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // The new backend starts from the service's state: the pause and the voices still running.
  for (auto& [id, v] : voices_)
    backend_->Stop(id);
  backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
  // Set before the voices restart below, so under a pause they start silent.
  if (paused_)
    backend_->SetPaused(true);
  backend_->SetVolumes(musicVolume_, effectsVolume_);
  for (auto& [id, v] : voices_)
    backend_->Start(v.voice);
}

void Audio::SetVolumes(float music, float effects) {
  auto held = [](float wanted, float& level, const char* which) {
    // std::clamp would let NaN through, so it is caught first; 1.4 becomes 1 and -0.2 becomes 0.
    if (!std::isfinite(wanted)) {
      LogWarn("Audio: ", which, " volume ", wanted, " refused");
      return;
    }
    level = std::clamp(wanted, 0.0f, 1.0f);
  };
  held(music, musicVolume_, "music");
  held(effects, effectsVolume_, "effects");
  backend_->SetVolumes(musicVolume_, effectsVolume_);
}

int Audio::Play(const std::string& clip, bool loop, bool music) {
  if (clip.empty()) {
    LogWarn("audio: Play without a clip");
    return 0;
  }
  // A 2.5 s clip played at real time 10 ends at 12.5, and a later DefineClip does not move that.
  Live v{{nextId_++, clip, loop, music}, world_.RealTime() + ClipLength(clip), !paused_};
  Tally& t = tallies_[clip];
  ++t.started;
  if (v.heard)
    ++t.heard;
  backend_->Start(v.voice);
  const int id = v.voice.id;
  voices_.emplace(id, std::move(v));
  return id;
}

void Audio::Stop(int voiceId) {
  // Only ids still in the map reach the backend, so stopping 0 or a dropped voice does nothing.
  if (voices_.erase(voiceId) > 0)
    backend_->Stop(voiceId);
}

bool Audio::Ended(const Live& v) const {
  return !v.voice.loop && world_.RealTime() >= v.endsAt;
}

bool Audio::IsPlaying(int voiceId) const {
  auto it = voices_.find(voiceId);
  return it != voices_.end() && !Ended(it->second);
}

void Audio::SetPaused(bool paused) {
  if (paused == paused_)
    return;
  paused_ = paused;
  backend_->SetPaused(paused);
  if (paused)
    return;
  for (auto& [id, v] : voices_) {
    // A voice can run out during the pause and stay in the map until the next FrameStart; it must
    // not count as heard.
    if (v.heard || Ended(v))
      continue;
    v.heard = true;
    ++tallies_[v.voice.clip].heard;
  }
}

int Audio::TimesStarted(std::string_view clip) const {
  auto it = tallies_.find(clip);
  return it == tallies_.end() ? 0 : it->second.started;
}

int Audio::TimesHeard(std::string_view clip) const {
  auto it = tallies_.find(clip);
  return it == tallies_.end() ? 0 : it->second.heard;
}

void Audio::FrameStart() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (Ended(it->second)) {
      backend_->Stop(it->first);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
