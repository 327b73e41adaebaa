/*
 * Turns a music text into a Song in one pass over its lines, followed by an unrolling step. Track
 * lines gather tokens in the open PatternDraft, and closing a pattern turns them into notes
 * counted from its own start. At the end each pattern named by the song lines is copied in at its
 * offset. An instrument must be defined before a track uses it, while a song line may name
 * patterns that come later, because those names are resolved last.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/assets/Music.h"
#include "platform/assets/TextScan.h"

namespace engine {
namespace {

struct MusicLimits {
  static constexpr float minTempo = 20.0f;
  static constexpr float maxTempo = 400.0f;
  static constexpr int maxStepsPerBeat = 16;
  static constexpr int minRate = 8000;
  static constexpr int maxRate = 48000;
  static constexpr float maxSeconds = 120.0f;
};

SoundError Fail(int line, std::string reason) {
  return SoundError{false, line, std::move(reason)};
}

// The tokens are views, so the text they point into must outlive the call to ClosePattern.
struct PatternDraft {
  int line = 0;
  std::map<size_t, std::vector<std::string_view>> tracks;  // instrument index -> tokens
  int steps = 0;
  std::vector<NoteEvent> notes;  // steps relative to the pattern's start
};

// Checks the tracks of a finished pattern and turns their tokens into notes.
std::string ClosePattern(PatternDraft& draft, const std::vector<Instrument>& instruments) {
  if (draft.tracks.empty())
    return "pattern has no tracks";
  // The map is ordered by instrument index, so the earliest defined instrument in the pattern sets
  // the step count that the other tracks must match.
  draft.steps = static_cast<int>(draft.tracks.begin()->second.size());
  for (const auto& [index, tokens] : draft.tracks) {
    const Instrument& instrument = instruments[index];
    if (static_cast<int>(tokens.size()) != draft.steps) {
      return "track " + Quote(instrument.name) + " has " + std::to_string(tokens.size()) +
             " steps, expected " + std::to_string(draft.steps);
    }
    // The note that a '-' would lengthen. It starts empty for each track, so a hold cannot reach
    // into the previous one. Tokens "C4 - - . x" give a note at step 0 with length 3 and another
    // at step 4 with length 1.
    NoteEvent* open = nullptr;
    for (int step = 0; step < draft.steps; ++step) {
      std::string_view token = tokens[static_cast<size_t>(step)];
      if (token == ".") {
        open = nullptr;
      } else if (token == "-") {
        if (open == nullptr)
          return "track " + Quote(instrument.name) + " holds '-' with no note before it";
        ++open->length;
      } else {
        float hz = token == "x" ? instrument.noteHz : NoteFrequency(token);
        // NoteFrequency returns 0 for a malformed name. The test also catches 'x' on an instrument
        // whose own note frequency is not positive.
        if (hz <= 0.0f)
          return Quote(token) + " is not a note (use C4, F#3, Bb2, x, '.' or '-')";
        draft.notes.push_back(NoteEvent{index, step, 1, hz});
        // Taken again after each push, because growing the vector may move the notes and leave an
        // older pointer dangling.
        open = &draft.notes.back();
      }
    }
  }
  return {};
}

}  // namespace

SoundError ParseMusic(std::string_view text, Song& out) {
  Song song;
  std::map<std::string, PatternDraft, std::less<>> patterns;
  std::vector<std::pair<std::string_view, int>> order;  // pattern name, line
  PatternDraft* open = nullptr;
  std::string openName;
  auto findInstrument = [&](std::string_view name) {
    return std::find_if(song.instruments.begin(), song.instruments.end(),
                        [&](const Instrument& i) { return i.name == name; });
  };
  // Finishes the open pattern, or succeeds at once when there is none. Errors carry the line of
  // the pattern's header, which is copied before the pointer is cleared.
  auto closeOpen = [&]() -> SoundError {
    if (open == nullptr)
      return {};
    std::string reason = ClosePattern(*open, song.instruments);
    int line = open->line;
    open = nullptr;
    return reason.empty() ? SoundError{} : Fail(line, "pattern " + Quote(openName) + ": " + reason);
  };
  for (const TextLine& line : SplitLines(text)) {
    if (IsBlankOrComment(line.text))
      continue;
    auto words = SplitWords(line.text);
    std::string_view key = words[0];
    // Track lines are recognised first while a pattern is open. Repeated lines for one instrument
    // append, so "lead C4 ." followed by "lead E4 ." makes a track of four steps.
    if (auto instrument = findInstrument(key);
        open != nullptr && instrument != song.instruments.end()) {
      auto& tokens = open->tracks[static_cast<size_t>(instrument - song.instruments.begin())];
      tokens.insert(tokens.end(), words.begin() + 1, words.end());
      continue;
    }
    // Only these three directives end a pattern; tempo, steps, rate and volume may stand between
    // its tracks.
    if (key == "pattern" || key == "song" || key == "instrument") {
      if (SoundError error = closeOpen(); !error.ok)
        return error;
    }
    // A missing or malformed number becomes -1, which every range below refuses.
    const float number = words.size() == 2 ? ParseFloat(words[1]).value_or(-1.0f) : -1.0f;
    if (key == "tempo") {
      if (number < MusicLimits::minTempo || number > MusicLimits::maxTempo) {
        return Fail(line.number, "'tempo' takes beats per minute from 20 to 400");
      }
      song.tempo = number;
    } else if (key == "steps") {
      if (number < 1 || number > MusicLimits::maxStepsPerBeat || number != std::floor(number)) {
        return Fail(line.number, "'steps' takes a whole number of steps per beat from 1 to 16");
      }
      song.stepsPerBeat = static_cast<int>(number);
    } else if (key == "rate") {
      if (number < MusicLimits::minRate || number > MusicLimits::maxRate ||
          number != std::floor(number)) {
        return Fail(line.number, "'rate' takes a whole sample rate from 8000 to 48000 Hz");
      }
      song.sampleRate = static_cast<int>(number);
    } else if (key == "volume") {
      if (number < 0.0f || number > 1.0f)
        return Fail(line.number, "'volume' takes a level from 0 to 1");
      song.volume = number;
    } else if (key == "instrument") {
      Instrument instrument;
      if (std::string reason = ParseInstrument(line.text, instrument); !reason.empty()) {
        return Fail(line.number, reason);
      }
      if (findInstrument(instrument.name) != song.instruments.end()) {
        return Fail(line.number, "instrument " + Quote(instrument.name) + " defined twice");
      }
      song.instruments.push_back(std::move(instrument));
    } else if (key == "pattern") {
      if (words.size() != 2)
        return Fail(line.number, "expected 'pattern <name>'");
      openName = std::string(words[1]);
      if (patterns.count(openName) != 0)
        return Fail(line.number, "pattern " + Quote(openName) + " defined twice");
      // Map elements stay where they are when others are inserted, so this pointer remains valid
      // until the pattern is closed.
      open = &patterns[openName];
      open->line = line.number;
    } else if (key == "song") {
      // Names from several song lines run on in order, each keeping its line for error messages.
      for (size_t i = 1; i < words.size(); ++i)
        order.emplace_back(words[i], line.number);
    } else if (open != nullptr) {
      return Fail(line.number,
                  "unknown instrument " + Quote(key) + " in pattern " + Quote(openName));
    } else {
      return Fail(line.number, "unknown directive " + Quote(key));
    }
  }
  // The last pattern may have no directive after it to close it.
  if (SoundError error = closeOpen(); !error.ok)
    return error;
  if (order.empty())
    return Fail(0, "no 'song' line: nothing to play");
  for (const auto& [name, lineNumber] : order) {
    auto found = patterns.find(name);
    if (found == patterns.end())
      return Fail(lineNumber, "song names unknown pattern " + Quote(name));
    // Each note is copied before its step is shifted, since the same pattern can play again. For
    // "song a b a" with 16 steps in a and 8 in b, the offsets are 0, 16 and 24, and the total is
    // 40.
    for (NoteEvent note : found->second.notes) {
      note.step += song.totalSteps;
      song.notes.push_back(note);
    }
    song.totalSteps += found->second.steps;
    // Checked as the song grows, so a runaway song line cannot pile up notes first.
    if (song.Seconds() > MusicLimits::maxSeconds)
      return Fail(lineNumber, "song is longer than 120 seconds");
  }
  out = std::move(song);
  return {};
}

}  // namespace engine
