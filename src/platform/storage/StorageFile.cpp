// Whole-file reads and crash-safe whole-file writes in POSIX terms: a save must never be left
// half-written, whether the write fails, the disk fills or the process dies midway.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace engine {
namespace {

constexpr const char* kTempSuffix = ".tmp";
constexpr mode_t kFileMode = 0644;
constexpr size_t kReadChunk = 4096;

std::optional<size_t>& InjectedFailure() {
  static std::optional<size_t> failAfter;
  return failAfter;
}

std::string Errno(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Writes everything, riding out short writes and signals; `limit` cuts it short for tests.
FileResult WriteAll(int fd, std::span<const uint8_t> bytes, const std::string& path,
                    std::optional<size_t> limit) {
  size_t done = 0;
  const size_t stop = limit ? std::min(*limit, bytes.size()) : bytes.size();
  while (done < stop) {
    const ssize_t n = ::write(fd, bytes.data() + done, stop - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return FileResult::Fail(Errno("cannot write", path));
    done += static_cast<size_t>(n);
  }
  if (limit) {
    return FileResult::Fail("cannot write " + path + ": no space left (test failure after " +
                            std::to_string(done) + " bytes)");
  }
  return {};
}

// The rename is only durable once the directory itself is flushed.
void SyncDirectoryOf(const std::string& path) {
  const std::string dir = std::filesystem::path(path).parent_path().string();
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0)
    LogWarn(Errno("cannot flush the directory of", path));
  if (fd >= 0)
    ::close(fd);
}

}  // namespace

void Storage::FailNextWriteAfter(std::optional<size_t> bytes) {
  InjectedFailure() = bytes;
}

bool Storage::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

FileResult Storage::WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
  if (path.empty())
    return FileResult::Fail("cannot write a file without a name");
  const std::optional<size_t> limit = std::exchange(InjectedFailure(), std::nullopt);
  const std::string temp = path + kTempSuffix;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  if (fd < 0)
    return FileResult::Fail(Errno("cannot create", temp));
  FileResult result = WriteAll(fd, bytes, temp, limit);
  if (result && ::fsync(fd) != 0)
    result = FileResult::Fail(Errno("cannot flush", temp));
  if (::close(fd) != 0 && result)
    result = FileResult::Fail(Errno("cannot close", temp));
  if (result && ::rename(temp.c_str(), path.c_str()) != 0)
    result = FileResult::Fail(Errno("cannot replace", path));
  if (!result) {
    ::unlink(temp.c_str());
    return result;
  }
  SyncDirectoryOf(path);
  return result;
}

FileResult Storage::ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out) {
  out.clear();
  // Non-blocking open: a FIFO put where a save belongs must not hang the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return FileResult::Fail(errno == ENOENT ? "no file at " + path : Errno("cannot open", path));
  struct stat st {};
  FileResult result;
  if (::fstat(fd, &st) != 0) {
    result = FileResult::Fail(Errno("cannot inspect", path));
  } else if (!S_ISREG(st.st_mode)) {
    result = FileResult::Fail(path + " is not a regular file");
  }
  // Read at most one byte past the limit, whatever the file claims its size is.
  uint8_t chunk[kReadChunk];
  while (result && out.size() <= maxBytes) {
    const size_t want = std::min(kReadChunk, maxBytes + 1 - out.size());
    const ssize_t n = ::read(fd, chunk, want);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      result = FileResult::Fail(Errno("cannot read", path));
    if (n <= 0)
      break;
    out.insert(out.end(), chunk, chunk + n);
  }
  ::close(fd);
  if (result && out.size() > maxBytes) {
    result = FileResult::Fail(path + " is larger than " + std::to_string(maxBytes) + " bytes");
  }
  if (!result)
    out.clear();
  return result;
}

OutputFile::~OutputFile() {
  if (!closed_ && !path_.empty())
    LogWarn("file ", path_, " dropped without Close: not written");
}

FileResult OutputFile::Close() {
  if (closed_)
    return FileResult::Fail(path_ + " is already closed");
  closed_ = true;
  return Storage::WriteFile(path_, bytes_);
}

}  // namespace engine
