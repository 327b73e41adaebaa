#pragma once
// What the audio service asks of whatever makes the sound: headless it only records, the windowed
// front end plugs in a mixer. The service owns the truth (which voices live, the pause); a
// backend just follows its calls.
#include <cstddef>
#include <deque>
#include <string>

namespace engine {

/// One playing clip. Effects share the mixer's channels; at most one music voice is expected.
struct AudioVoice {
  int id = 0;
  std::string clip;
  bool loop = false;
  bool music = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Starts `voice`. Also called while paused: the voice must then stay silent until the pause
  /// ends, and run on silently meanwhile (its end comes at the usual time).
  virtual void Start(const AudioVoice& voice) = 0;
  /// Stops a voice; unknown or already finished ids are ignored.
  virtual void Stop(int voiceId) = 0;
  /// The global pause: while on, nothing at all is heard.
  virtual void SetPaused(bool paused) = 0;
  /// The player's levels for music and for effects, each 0 (silent) to 1 (full); under the
  /// pause, which still silences everything.
  virtual void SetVolumes(float music, float effects) {
    (void)music;
    (void)effects;
  }
};

/// The headless backend: keeps the latest calls so tests can see what the mixer would have done.
class RecordingAudioBackend : public AudioBackend {
 public:
  enum class Kind { Start, Stop, Pause, Resume };
  struct Event {
    Kind kind;
    AudioVoice voice;  ///< Start: the voice; Stop: only `id` is set.
  };
  static constexpr size_t kMaxEvents = 4096;  ///< Older calls are dropped beyond this.

  void Start(const AudioVoice& voice) override;
  void Stop(int voiceId) override;
  void SetPaused(bool paused) override;
  void SetVolumes(float music, float effects) override {
    musicVolume = music;
    effectsVolume = effects;
  }
  /// The levels last set.
  float musicVolume = 1, effectsVolume = 1;

  const std::deque<Event>& Events() const { return events_; }
  /// Start calls for `clip` still in the record.
  int Starts(const std::string& clip) const;
  void Clear() { events_.clear(); }

 private:
  void Keep(Event e);
  std::deque<Event> events_;
};

}  // namespace engine
