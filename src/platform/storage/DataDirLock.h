#pragma once
// One copy of the game at a time on a data directory: each copy reads the save files once and
// then writes its whole state at every save, so two copies on one directory would silently undo
// each other's progress.
#include <functional>
#include <string>

namespace engine {

class DataDirLock {
 public:
  enum class Outcome {
    Held,    ///< this process holds the lock until it ends
    Busy,    ///< another process holds it
    Failed,  ///< no lock can be had here (a read-only folder, say); the error says why
  };

  /// How a lock is taken and checked. The default locks `<app>.lock` in the directory with an
  /// exclusive flock, which the kernel drops when the process dies, so a crash leaves no stale
  /// lock; a front end whose files live elsewhere (a browser's storage) supplies its own.
  struct Backend {
    std::function<Outcome(const std::string& dir, std::string& error)> take;
    /// True while the lock taken is still this process's; false, saying why, once it is lost.
    std::function<bool(std::string& why)> stillHeld;
    std::function<void()> release;
  };
  /// Replaces the backend; an empty one brings back the file lock.
  static void SetBackend(Backend backend);

  /// Takes the lock on `dir` for the rest of the process, without waiting.
  static Outcome Take(const std::string& dir, std::string& error);
  /// True when no lock was taken in this process or the one taken still holds; false, with the
  /// reason, once it has been lost (its file removed or replaced), when saves must stop.
  static bool StillHeld(std::string& why);

  /// Lets the lock go (tests; a game keeps it until its process ends).
  static void Release();

  /// The lock file's name in the directory ("Cazaplacas.lock").
  static std::string FileName();
};

}  // namespace engine
