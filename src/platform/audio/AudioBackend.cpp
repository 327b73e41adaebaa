/*
 * Records Start, Stop, Pause and Resume calls as events in one bounded queue, which Starts then
 * searches.
 */
#include "platform/audio/AudioBackend.h"

#include <algorithm>

namespace engine {

void RecordingAudioBackend::Keep(Event e) {
  events_.push_back(std::move(e));
  // With 4096 events held, the next one pushes out the oldest, so Starts can report fewer than
  // were made.
  while (events_.size() > kMaxEvents)
    events_.pop_front();
}

void RecordingAudioBackend::Start(const AudioVoice& voice) {
  Keep({Kind::Start, voice});
}

void RecordingAudioBackend::Stop(int voiceId) {
  AudioVoice v;
  v.id = voiceId;
  Keep({Kind::Stop, v});
}

void RecordingAudioBackend::SetPaused(bool paused) {
  Keep({paused ? Kind::Pause : Kind::Resume, {}});
}

int RecordingAudioBackend::Starts(const std::string& clip) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& e) {
    return e.kind == Kind::Start && e.voice.clip == clip;
  }));
}

}  // namespace engine
