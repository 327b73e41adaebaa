#pragma once
// Background music is kept as a compact pattern text under data/sound and rendered to a loop.
//
// Format (one directive per line; '#' starts a comment line):
//   tempo 140                          beats per minute
//   steps 4                            steps per beat (4: every step is a sixteenth note)
//   rate 22050                         sample rate of the rendered loop (default 22050)
//   volume 0.9                         master level, 0 to 1 (default 1)
//   instrument lead square volume 0.2 attack 0.01 decay 0.1 duty 0.25 gate 0.8
//                                      settings: volume attack decay duty gate slide note
//                                      vibrato <Hz> <depth> lowpass <Hz> seed <n>
//   pattern verse                      starts a pattern; the lines below it are its tracks
//   lead C5 . E5 - G5 . . .            instrument name, then one token per step: a note (C4, F#3,
//                                      Bb2), 'x' (the instrument's own note), '.' (rest) or '-'
//                                      (hold the note before); a track named twice continues
//   song intro verse verse             the order of the patterns; more song lines continue it
// Every track of a pattern has the same number of steps. A note sounds for gate x its held length,
// then decays; `slide` is the ratio of end to start pitch over the note (drums). Tails that run
// past the end of the song are added at its start, so the loop is seamless.

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Synth.h"

namespace engine {

/// A sound that notes are played with; `voice` holds the settings shared by every note.
struct Instrument {
  std::string name;
  Voice voice;
  float gate = 1.0f;
  float slide = 1.0f;
  float noteHz = 261.63f;
};

/// One note of the song, in steps from the song's start.
struct NoteEvent {
  size_t instrument = 0;
  int step = 0;
  int length = 1;
  float hz = 0.0f;
};

/// A parsed song: instruments and the flat list of its notes.
struct Song {
  float tempo = 120.0f;
  int stepsPerBeat = 4;
  int sampleRate = 22050;
  float volume = 1.0f;
  int totalSteps = 0;
  std::vector<Instrument> instruments;
  std::vector<NoteEvent> notes;

  /// Seconds of one step.
  double StepSeconds() const { return 60.0 / (tempo * stepsPerBeat); }
  /// Seconds of the whole loop.
  double Seconds() const { return StepSeconds() * totalSteps; }
};

/// Parses a music text into `out`. Never throws on bad input.
SoundError ParseMusic(std::string_view text, Song& out);

/// Parses one "instrument <name> <wave> [settings]" line; returns the reason when it is bad,
/// an empty string when `out` has been filled.
std::string ParseInstrument(std::string_view line, Instrument& out);

/// Frequency in Hz of a note name such as "A4", "C#5" or "Bb2"; 0 when it is not a note.
float NoteFrequency(std::string_view name);

/// Renders one pass of the loop to mono PCM at the song's sample rate.
Pcm RenderMusic(const Song& song);

}  // namespace engine
