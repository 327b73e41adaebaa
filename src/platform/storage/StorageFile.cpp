// Whole-file reads and crash-safe whole-file writes in POSIX terms: a save must never be left
// half-written, whether the write fails, the disk fills or the process dies midway.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace engine {
namespace {

constexpr const char* kTempSuffix = ".tmp";
constexpr mode_t kFileMode = 0644;
constexpr size_t kReadChunk = 4096;
constexpr int kMaxLinkHops = 40;  // Linux's own limit on links followed in one path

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

// The file a write to `path` really replaces: `path` itself, or the end of its chain of symbolic
// links. rename() over a link would replace the link and leave its target with the old bytes.
FileResult ResolveLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
      return {};  // a missing file is created; any other trouble shows when it is opened
    std::error_code ec;
    std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec)
      return FileResult::Fail("cannot follow the link " + target + ": " + ec.message());
    if (next.is_relative())
      next = std::filesystem::path(target).parent_path() / next;
    target = next.string();
  }
  return FileResult::Fail("cannot write " + path + ": too many levels of symbolic links");
}

void ReportLinkOnce(const std::string& path, const std::string& target) {
  static std::set<std::pair<std::string, std::string>> reported;
  if (reported.emplace(path, target).second)
    LogWarn(path, " is a symbolic link: saving to the file it points to, ", target);
}

bool HoldsExactly(const std::string& path, std::span<const uint8_t> bytes) {
  std::vector<uint8_t> current;
  return Storage::ReadFile(path, bytes.size(), current).ok &&
         std::equal(current.begin(), current.end(), bytes.begin(), bytes.end());
}

// The directory the saves go to, opened once and kept. The temporary is made and renamed
// relative to this handle, so the directory flushed is always the one the rename happened in;
// if the directory was removed meanwhile, creating the temporary fails and the handle is opened
// afresh.
int DirectoryHandle(const std::string& dir, bool reopen) {
  static std::string openDir;
  static int fd = -1;
  if (fd >= 0 && (reopen || openDir != dir)) {
    ::close(fd);
    fd = -1;
  }
  if (fd < 0) {
    fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    openDir = fd >= 0 ? dir : std::string();
  }
  return fd;
}

}  // namespace

void Storage::FailNextWriteAfter(std::optional<size_t> bytes) {
  InjectedFailure() = bytes;
}

bool Storage::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// What a crash can leave, and why each step is here (ext4 on Linux in mind, no worse elsewhere):
// - rename() is atomic in the file system's journal: after a crash the name points at the old
//   file or at the new one, never at nothing and never at a mix of the two.
// - The new bytes must reach the disk before the rename does, or the name can come back
//   pointing at an empty file. ext4's default mode happens to order that by itself for a rename
//   over a file (auto_da_alloc), but not with data=writeback or noauto_da_alloc, nor on other
//   file systems: hence fdatasync of the temporary, which flushes the bytes and the size (its
//   timestamps are not needed, so not fsync).
// - The rename is in the journal but not yet on the disk when it returns; ext4 commits it within
//   its commit interval (5 s by default) or at the next flush. Without the directory flush a
//   power cut just after a save can bring back the file of the save before: whole, but with the
//   last coins gone. It costs about a third of a save (0.09 of 0.31 ms measured here) and it is
//   what makes a finished save stay saved, so it stays.
// - The bytes already in the file need no write at all: the game saves the same values often.
FileResult Storage::WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
  if (path.empty())
    return FileResult::Fail("cannot write a file without a name");
  std::string target;
  if (FileResult resolved = ResolveLinks(path, target); !resolved)
    return resolved;
  if (target != path)
    ReportLinkOnce(path, target);
  if (HoldsExactly(target, bytes))
    return {};

  const std::optional<size_t> limit = std::exchange(InjectedFailure(), std::nullopt);
  const std::filesystem::path where(target);
  const std::string dir = where.has_parent_path() ? where.parent_path().string() : ".";
  const std::string name = where.filename().string();
  const std::string tempName = name + kTempSuffix;
  const std::string temp = target + kTempSuffix;
  int dirFd = -1;
  int fd = -1;
  for (bool reopen : {false, true}) {
    dirFd = DirectoryHandle(dir, reopen);
    if (dirFd < 0)
      return FileResult::Fail(Errno("cannot open the directory", dir));
    fd = ::openat(dirFd, tempName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd >= 0 || errno != ENOENT)
      break;  // ENOENT: the directory behind the kept handle is gone; open it again
  }
  if (fd < 0)
    return FileResult::Fail(Errno("cannot create", temp));
  FileResult result = WriteAll(fd, bytes, temp, limit);
  if (result && ::fdatasync(fd) != 0)
    result = FileResult::Fail(Errno("cannot flush", temp));
  if (::close(fd) != 0 && result)
    result = FileResult::Fail(Errno("cannot close", temp));
  if (result && ::renameat(dirFd, tempName.c_str(), dirFd, name.c_str()) != 0)
    result = FileResult::Fail(Errno("cannot replace", target));
  if (!result) {
    ::unlinkat(dirFd, tempName.c_str(), 0);
    return result;
  }
  if (::fsync(dirFd) != 0)
    LogWarn(Errno("cannot flush the directory of", target));
  return result;
}

FileResult Storage::KeepCopy(const std::string& path, const std::string& copy) {
  std::error_code ec;
  const std::filesystem::path source = std::filesystem::canonical(path, ec);
  if (ec)
    return FileResult::Fail("cannot find " + path + ": " + ec.message());
  std::filesystem::remove(copy, ec);
  // A hard link costs nothing and is as durable as the rename that later replaces `path`; where
  // the disk has none (or `path` is on another one), a flushed byte copy.
  std::filesystem::create_hard_link(source, copy, ec);
  if (!ec)
    return {};
  std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec)
    return FileResult::Fail("cannot copy " + path + " to " + copy + ": " + ec.message());
  const int fd = ::open(copy.c_str(), O_WRONLY | O_CLOEXEC);
  const bool flushed = fd >= 0 && ::fdatasync(fd) == 0;
  if (fd >= 0)
    ::close(fd);
  if (!flushed)
    return FileResult::Fail(Errno("cannot flush", copy));
  return {};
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
