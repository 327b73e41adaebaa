#pragma once

namespace engine {

class World;

/// Starts rendering and encoding the game's sounds on a thread of their own, so that the first
/// frame does not wait for them; StartSdlAudio takes the result.
void PrepareSdlAudio();
/// Opens the sound device and makes the mixer the audio backend of `world` (and of any world made
/// later), with the sounds PrepareSdlAudio began (waiting for them; rendered here when it was not
/// called). Voices already running carry over to the mixer. False, with one log line, when there
/// is no device: the game then runs silent.
bool StartSdlAudio(World& world);
/// Puts all sound on hold while the window is in the background (apart from the player's mute).
void SuspendSdlAudio(bool suspended);
void StopSdlAudio();

}  // namespace engine
