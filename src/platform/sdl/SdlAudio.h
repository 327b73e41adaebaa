#pragma once

namespace engine {

class World;

/// Opens the sound device and makes the mixer the audio backend of `world` (and of any world made
/// later). False, with one log line, when there is no device: the game then runs silent.
bool StartSdlAudio(World& world);
/// Puts all sound on hold while the window is in the background (apart from the player's mute).
void SuspendSdlAudio(bool suspended);
void StopSdlAudio();

}  // namespace engine
