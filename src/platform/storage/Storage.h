#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The outcome of a file operation: success, or why it failed (for the caller to report).
struct FileResult {
  bool ok = true;
  std::string error;
  /// Where a copy was kept, or where what stood in the file's place was moved; empty when
  /// nothing new was set aside.
  std::string setAside;
  explicit operator bool() const { return ok; }
  static FileResult Fail(std::string why) { return {false, std::move(why), {}}; }
};

/// A file being created: bytes gather in memory and Close() writes them as the whole file, with
/// the same all-or-nothing guarantee as Storage::WriteFile. Dropping it unclosed writes nothing.
class OutputFile {
 public:
  explicit OutputFile(std::string path) : path_(std::move(path)) {}
  OutputFile(OutputFile&& other) noexcept
      : path_(std::move(other.path_)),
        bytes_(std::move(other.bytes_)),
        closed_(std::exchange(other.closed_, true)) {}
  OutputFile& operator=(OutputFile&&) = delete;
  ~OutputFile();

  void Write(std::span<const uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  }
  /// Writes the file; a second Close fails.
  FileResult Close();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::vector<uint8_t> bytes_;
  bool closed_ = false;
};

/// The persistent data directory, where the save files live, and whole-file access to it.
class Storage {
 public:
  /// Uses `dir`, or the platform's per-user data directory when empty; creates it when missing.
  /// False (with a log line) when it cannot be created.
  static bool SetDataDir(const std::string& dir);
  /// The directory, without a trailing slash; set up on first use when never set.
  static const std::string& DataDir();
  /// Full path of `name` inside the data directory (a leading '/' in `name` is allowed).
  static std::string PathOf(const std::string& name);

  /// What stands at a path once its links are followed: nothing (or a link to nothing), a
  /// regular file, or something else (a directory, a device, a FIFO, a socket, a loop of links,
  /// or a place that cannot be looked at).
  enum class Kind { Missing, Regular, Other };
  static Kind KindOf(const std::string& path);
  /// A regular file (or a link to one) exists at `path`.
  static bool Exists(const std::string& path) { return KindOf(path) == Kind::Regular; }
  /// Starts a file that replaces whatever is at `path` once closed.
  static OutputFile Create(const std::string& path) { return OutputFile(path); }
  /// Replaces the file at `path` with `bytes`, all or nothing: the bytes go to a temporary file
  /// beside it (named after this process, so two processes never share one), are flushed to
  /// the disk, and the temporary is renamed over the old file; the directory is flushed too, so
  /// a finished write survives a power cut. A symbolic link at `path` whose last target is a
  /// regular file, or nothing yet, is followed and its target replaced (logged once per link).
  /// Anything else in the file's place (a directory, a device, a FIFO, a socket, a link to one of
  /// them or a loop of links) is refused, unless `aside` names where to move it: then, once the
  /// new bytes are flushed, it is renamed (the link itself, never what it points to) to `aside`
  /// or, when that name is taken, `aside.2`, `aside.3`..., and the new file takes its place; one
  /// log line says so. A file already holding exactly `bytes` is left untouched. On any failure
  /// the old file is left as it was and the error says what went wrong.
  static FileResult WriteFile(const std::string& path, std::span<const uint8_t> bytes,
                              const std::string& aside = {});
  /// Makes `copy` (or, when that name holds something else, `copy.2`, `copy.3`...) hold the
  /// bytes now in the regular file at `path` (links followed): a hard link where the disk allows
  /// one, else a flushed byte copy. A copy already holding them is kept and nothing new is made
  /// (`setAside` stays empty). `path` is untouched; it must only ever be replaced whole (as
  /// WriteFile does), never rewritten in place, or a hard-linked copy would change with it.
  /// Fails, saying why, when `path` is missing or not a regular file, or no copy can be made.
  static FileResult KeepCopy(const std::string& path, const std::string& copy);
  /// Reads the whole regular file at `path` into `out`, opened through the same kept directory
  /// handle as the writes (so a directory with a path near the system's limit reads as well as
  /// it writes); fails for a missing file, something that is not a regular file, a read error,
  /// or more than `maxBytes` bytes.
  static FileResult ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out);

  /// Test hook: the next WriteFile that has bytes to write stops after `bytes` bytes of its
  /// temporary file as if the disk were full, and fails. std::nullopt cancels a pending failure.
  static void FailNextWriteAfter(std::optional<size_t> bytes);
};

}  // namespace engine
