#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

/// The debug log: lines go to standard error at or above the threshold, and every line is kept
/// in memory so scenarios and tests can ask what was logged.
class Log {
 public:
  static void Write(LogLevel level, std::string_view line);
  /// Lines below this level are not printed (they are still recorded). Default Warn.
  static void SetThreshold(LogLevel level);
  static LogLevel Threshold();
  /// Number of recorded lines (any level) containing `text`.
  static int Count(std::string_view text);
  static const std::vector<std::string>& Lines();
  /// Whether lines are kept for Count and Lines (on by default; a long game session turns it
  /// off so memory does not grow).
  static void SetRecording(bool on);
  /// An extra sink, e.g. a test capture; pass nullptr to remove.
  static void SetSink(std::function<void(LogLevel, std::string_view)> sink);
  /// Whether lines at or above the threshold go to standard error (on by default; the unit tests
  /// turn it off and print from their sink only the lines no test expected).
  static void SetPrinting(bool on);
  static void Clear();
};

namespace detail {
template <class... A>
std::string Concat(const A&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}
}  // namespace detail

template <class... A>
void LogDebug(const A&... parts) {
  Log::Write(LogLevel::Debug, detail::Concat(parts...));
}
template <class... A>
void LogInfo(const A&... parts) {
  Log::Write(LogLevel::Info, detail::Concat(parts...));
}
template <class... A>
void LogWarn(const A&... parts) {
  Log::Write(LogLevel::Warn, detail::Concat(parts...));
}
template <class... A>
void LogError(const A&... parts) {
  Log::Write(LogLevel::Error, detail::Concat(parts...));
}

}  // namespace engine
