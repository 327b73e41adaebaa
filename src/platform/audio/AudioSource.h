#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {

/// Plays a clip from its object. A music object is an AudioSource with `music` and `loop` set on
/// an object that survives scene loads; it keeps playing until its object goes.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::string clipName, bool loops = false)
      : clip(std::move(clipName)), loop(loops) {}

  std::string clip;
  bool loop = false;
  /// Starts when the object is created, and again each time it is re-activated.
  bool playOnCreate = true;
  /// Plays on the music stream rather than an effects channel.
  bool music = false;

  /// (Re)starts the clip from its beginning; nothing (with a log line) when `clip` is empty.
  void Play();
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnCreate() override;
  void OnActiveChanged(bool activeInScene) override;
  void OnRemove() override;
  /// The length of the voice just started, for components that follow its end.
  virtual void Started(double seconds) { (void)seconds; }

 private:
  int voice_ = 0;
  bool wasDeactivated_ = false;
};

/// The sound of a sound-effect template: the copy plays its clip once when created and removes
/// its object when the clip has run out (in unscaled time, so a sound made during a game pause
/// still goes away).
class OneShotSound : public AudioSource {
 public:
  OneShotSound() = default;
  explicit OneShotSound(std::string clipName) : AudioSource(std::move(clipName)) {}

 protected:
  void OnCreate() override;
  void Started(double seconds) override;

 private:
  Routine RemoveAfter(double seconds);
};

}  // namespace engine
