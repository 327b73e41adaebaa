#include "platform/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
  LogLevel threshold = LogLevel::Warn;
  bool recording = true;
  bool printing = true;
  std::vector<std::string> lines;
  std::function<void(LogLevel, std::string_view)> sink;
};
LogState& State() {
  static LogState state;
  return state;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warn:
      return "warn";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  if (s.recording)
    s.lines.emplace_back(line);
  if (s.printing && level >= s.threshold) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()),
                 line.data());
  }
  if (s.sink)
    s.sink(level, line);
}

void Log::SetThreshold(LogLevel level) {
  State().threshold = level;
}
LogLevel Log::Threshold() {
  return State().threshold;
}

// A line counts once however often it contains the text, and an empty text matches every line.
int Log::Count(std::string_view text) {
  int n = 0;
  for (const std::string& l : State().lines) {
    if (l.find(text) != std::string::npos)
      ++n;
  }
  return n;
}

const std::vector<std::string>& Log::Lines() {
  return State().lines;
}
void Log::SetSink(std::function<void(LogLevel, std::string_view)> sink) {
  State().sink = std::move(sink);
}
void Log::SetPrinting(bool on) {
  State().printing = on;
}
void Log::SetRecording(bool on) {
  State().recording = on;
}
void Log::Clear() {
  State().lines.clear();
}

}  // namespace engine
