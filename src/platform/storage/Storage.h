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
  explicit operator bool() const { return ok; }
  static FileResult Fail(std::string why) { return {false, std::move(why)}; }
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

  /// A regular file (or a link to one) exists at `path`.
  static bool Exists(const std::string& path);
  /// Starts a file that replaces whatever is at `path` once closed.
  static OutputFile Create(const std::string& path) { return OutputFile(path); }
  /// Replaces the file at `path` with `bytes`, all or nothing: the bytes go to a temporary file
  /// beside it, are flushed to the disk, and the temporary is renamed over the old file; the
  /// directory is flushed too, so a finished write survives a power cut. A symbolic link at
  /// `path` is followed and its target replaced (logged once per link). A file already holding
  /// exactly `bytes` is left untouched. On any failure the old file is left as it was and the
  /// error says what went wrong.
  static FileResult WriteFile(const std::string& path, std::span<const uint8_t> bytes);
  /// Makes `copy` hold the bytes now at `path` (links followed), replacing any file there:
  /// a hard link where the disk allows one, else a flushed byte copy. `path` is untouched; it
  /// must only ever be replaced whole (as WriteFile does), never rewritten in place, or a hard-
  /// linked copy would change with it. Fails, saying why, when `path` is missing or no copy can
  /// be made.
  static FileResult KeepCopy(const std::string& path, const std::string& copy);
  /// Reads the whole regular file at `path` into `out`; fails for a missing file, something
  /// that is not a regular file, a read error, or more than `maxBytes` bytes.
  static FileResult ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out);

  /// Test hook: the next WriteFile that has bytes to write stops after `bytes` bytes of its
  /// temporary file as if the disk were full, and fails. std::nullopt cancels a pending failure.
  static void FailNextWriteAfter(std::optional<size_t> bytes);
};

}  // namespace engine
