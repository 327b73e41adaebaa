/*
 * Ties one Audio voice to a component: Play starts it and keeps its id in voice_, and Stop,
 * deactivation and removal end it. A clip that ran out leaves its id in voice_, so IsPlaying has
 * to ask the service. OneShotSound uses the Started hook to wait for the clip's length and then
 * remove its object.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace engine {
void AudioSource::Play() {
  // The old voice ends first, because its id is about to be overwritten and could not be stopped
  // later.
  Stop();
  if (clip.empty()) {
    LogWarn("AudioSource on ", Object().name, ": no clip to play");
    return;
  }
  Audio& audio = GetWorld().GetService<Audio>();
  voice_ = audio.Play(clip, loop, music);
  Started(Audio::ClipLength(clip));
}

void AudioSource::Stop() {
  if (voice_ == 0)
    return;
  if (Audio* audio = GetWorld().FindService<Audio>())
    audio->Stop(voice_);
  voice_ = 0;
}

bool AudioSource::IsPlaying() const {
  const Audio* audio = voice_ ? GetWorld().FindService<Audio>() : nullptr;
  return audio && audio->IsPlaying(voice_);
}

void AudioSource::OnCreate() {
  if (playOnCreate)
    Play();
}

void AudioSource::OnActiveChanged(bool activeInScene) {
  if (!activeInScene) {
    Stop();
    wasDeactivated_ = true;
    return;
  }
  // The first activation is the creation, which has played already.
  if (wasDeactivated_ && playOnCreate)
    Play();
  wasDeactivated_ = false;
}

void AudioSource::OnRemove() {
  Stop();
}

void OneShotSound::OnCreate() {
  if (clip.empty()) {
    LogWarn("OneShotSound on ", Object().name, ": no clip; removing it");
    // Play would return before Started on an empty clip, so the timed removal would never begin.
    Object().Remove();
    return;
  }
  Play();
}

void OneShotSound::Started(double seconds) {
  RemoveAfter(seconds);
}

Routine OneShotSound::RemoveAfter(double seconds) {
  co_await WaitRealtime(seconds);
  Object().Remove();
}

}  // namespace engine
