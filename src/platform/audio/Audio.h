#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Service.h"

namespace engine {

class World;

/// The audio service: the voices playing now, the global pause and a tally of what was heard.
///
/// Voices run in unscaled time (sound goes on while the game is frozen). The global pause
/// silences every voice, those started during it included; voices keep running silently, so a
/// short effect started while muted is never heard and the music is heard again on resume. The
/// service lives as long as its world, so the pause outlasts scene loads.
class Audio : public Service {
 public:
  static constexpr double kDefaultClipSeconds = 1.0;  ///< Length assumed for a clip never defined.

  explicit Audio(World& world);

  /// Records the length of `clip` in seconds (the sound loader fills this table for the process).
  /// Non-finite or negative lengths are refused with a log line.
  static void DefineClip(const std::string& clip, double seconds);
  /// The clip's length in seconds, or kDefaultClipSeconds (logged once per clip) when unknown.
  static double ClipLength(std::string_view clip);
  /// Makes the backend of every audio service created from now on (the front end's mixer).
  static void SetBackendFactory(std::function<std::unique_ptr<AudioBackend>()> factory);

  /// Replaces this world's backend; null brings back the recording one.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& Backend() { return *backend_; }
  /// The recording backend when that is the one in use, else nullptr.
  RecordingAudioBackend* Recording() {
    return dynamic_cast<RecordingAudioBackend*>(backend_.get());
  }

  /// Starts `clip`; returns the voice id (positive), or 0 with a log line for an empty clip name.
  int Play(const std::string& clip, bool loop = false, bool music = false);
  void Stop(int voiceId);
  /// The voice exists and has not reached its end (a looping voice until stopped).
  bool IsPlaying(int voiceId) const;
  int PlayingCount() const { return static_cast<int>(voices_.size()); }

  /// The global pause (mute).
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  /// The player's music and effects levels, each 0 to 1 (out-of-range values are held to it, a
  /// non-finite one leaves its level as it was, with a log line). They outlast scene loads.
  void SetVolumes(float music, float effects);
  float MusicVolume() const { return musicVolume_; }
  float EffectsVolume() const { return effectsVolume_; }

  /// Times `clip` was started since this world began.
  int TimesStarted(std::string_view clip) const;
  /// Times a voice of `clip` was audible at some moment (started unpaused, or alive at a resume).
  int TimesHeard(std::string_view clip) const;

  /// Ends the voices whose clip has run out.
  void FrameStart() override;

 private:
  struct Live {
    AudioVoice voice;
    double endsAt;  // real time; ignored for looping voices
    bool heard;
  };
  struct Tally {
    int started = 0;
    int heard = 0;
  };
  bool Ended(const Live& v) const;

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::map<int, Live> voices_;
  std::map<std::string, Tally, std::less<>> tallies_;
  int nextId_ = 1;
  bool paused_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace engine
