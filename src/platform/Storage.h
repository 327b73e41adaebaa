#pragma once
#include <string>

namespace engine {

/// The persistent data directory, where the save files live.
class Storage {
 public:
  /// Uses `dir`, or the platform's per-user data directory when empty; creates it when missing.
  /// False (with a log line) when it cannot be created.
  static bool SetDataDir(const std::string& dir);
  /// The directory, without a trailing slash; set up on first use when never set.
  static const std::string& DataDir();
  /// Full path of `name` inside the data directory (a leading '/' in `name` is allowed).
  static std::string PathOf(const std::string& name);
};

}  // namespace engine
