// Whole-file reads and crash-safe whole-file writes in POSIX terms: a save must never be left
// half-written, whether the write fails, the disk fills or the process dies midway.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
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

constexpr const char* kTempSuffix = ".tmp-";  // followed by the process id
constexpr mode_t kFileMode = 0644;
constexpr size_t kReadChunk = 4096;
constexpr int kMaxLinkHops = 40;     // Linux's own limit on links followed in one path
constexpr int kMaxAsideNames = 100;  // aside, aside.2 ... aside.100

std::optional<size_t>& InjectedFailure() {
  static std::optional<size_t> failAfter;
  return failAfter;
}

std::string Errno(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// A path as the directory it lies in and its last name, for the *at() calls.
struct Place {
  std::string dir, name;
};
Place PlaceOf(const std::string& path) {
  const std::filesystem::path where(path);
  return {where.has_parent_path() ? where.parent_path().string() : std::string("."),
          where.filename().string()};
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

// The directory the saves go to, opened once and kept; reads, writes and checks all go through
// it by name, so whatever path the directory has, only the short file name is ever looked up.
// The temporary is made and renamed relative to this handle, so the directory flushed is always
// the one the rename happened in; if the directory was removed meanwhile, the name is not found
// and the handle is opened afresh.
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

// Runs `op(dirFd)` on the kept handle of `dir`; a handle left over from a directory that was
// removed and made again finds nothing, so one ENOENT is tried once more on a fresh handle.
// -1 with errno set when the directory cannot be opened or `op` fails.
template <class Op>
int AtDirectory(const std::string& dir, Op op) {
  int result = -1;
  for (bool reopen : {false, true}) {
    const int dirFd = DirectoryHandle(dir, reopen);
    if (dirFd < 0)
      return -1;
    result = op(dirFd);
    if (result >= 0 || errno != ENOENT)
      break;
  }
  return result;
}

// What fstatat says of `name` in `dirFd`: 0, ENOENT, or another errno.
int StatAt(int dirFd, const std::string& name, struct stat& st, bool follow) {
  return ::fstatat(dirFd, name.c_str(), &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

std::string KindName(mode_t mode) {
  if (S_ISDIR(mode))
    return "a directory";
  if (S_ISCHR(mode))
    return "a character device";
  if (S_ISBLK(mode))
    return "a block device";
  if (S_ISFIFO(mode))
    return "a FIFO";
  if (S_ISSOCK(mode))
    return "a socket";
  return "not a regular file";
}

// What stands at `name` of `dirFd`, and, when it is not something a write can replace (a
// regular file, a link that ends at one or at nothing, or nothing), a description of it.
std::string InTheWay(int dirFd, const std::string& name) {
  struct stat own {};
  if (StatAt(dirFd, name, own, false) != 0 || S_ISREG(own.st_mode))
    return {};  // nothing there (or nothing to see): the write finds out
  if (!S_ISLNK(own.st_mode))
    return KindName(own.st_mode);
  struct stat last {};
  const int error = StatAt(dirFd, name, last, true);
  if (error == ENOENT || (error == 0 && S_ISREG(last.st_mode)))
    return {};
  if (error == ELOOP)
    return "a loop of symbolic links";
  if (error != 0)
    return std::string("a symbolic link that cannot be followed (") + std::strerror(error) + ")";
  return "a symbolic link to " + KindName(last.st_mode);
}

// The file a write to `path` really replaces: `path` itself, or the end of its chain of symbolic
// links. rename() over a link would replace the link and leave its target with the old bytes.
// The first link is read through the directory handle; the ones after it live wherever it points.
FileResult ResolveLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    const Place at = PlaceOf(target);
    struct stat st {};
    char buffer[PATH_MAX];
    ssize_t n = -1;
    AtDirectory(at.dir, [&](int dirFd) {
      if (StatAt(dirFd, at.name, st, false) != 0)
        return -1;
      n = S_ISLNK(st.st_mode) ? ::readlinkat(dirFd, at.name.c_str(), buffer, sizeof buffer) : 0;
      return 0;
    });
    if (!S_ISLNK(st.st_mode))
      return {};  // a missing file is created; any other trouble shows when it is opened
    if (n < 0 || static_cast<size_t>(n) >= sizeof buffer)
      return FileResult::Fail(Errno("cannot follow the link", target));
    std::filesystem::path next(std::string(buffer, static_cast<size_t>(n)));
    if (next.is_relative())
      next = std::filesystem::path(at.dir) / next;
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

// `base`, `base.2`, `base.3`...: the names something may be set aside under, in turn.
std::string AsideName(const std::string& base, int index) {
  return index == 1 ? base : base + "." + std::to_string(index);
}

// Reads a whole open regular file, at most `maxBytes` bytes (one more tells it is too long).
FileResult ReadOpen(int fd, const std::string& path, size_t maxBytes, std::vector<uint8_t>& out) {
  uint8_t chunk[kReadChunk];
  while (out.size() <= maxBytes) {
    const size_t want = std::min(kReadChunk, maxBytes + 1 - out.size());
    const ssize_t n = ::read(fd, chunk, want);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return FileResult::Fail(Errno("cannot read", path));
    if (n == 0)
      break;
    out.insert(out.end(), chunk, chunk + n);
  }
  return {};
}

// The copy at `name` already holds what `source` holds: the same file, or the same bytes.
bool SameContents(int dirFd, const std::string& name, const struct stat& source, int sourceFd) {
  struct stat st {};
  if (StatAt(dirFd, name, st, false) != 0 || !S_ISREG(st.st_mode))
    return false;
  if (st.st_dev == source.st_dev && st.st_ino == source.st_ino)
    return true;
  if (st.st_size != source.st_size)
    return false;
  const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return false;
  const size_t size = static_cast<size_t>(source.st_size);
  std::vector<uint8_t> a, b;
  const bool read = ReadOpen(fd, name, size, a).ok && ::lseek(sourceFd, 0, SEEK_SET) == 0 &&
                    ReadOpen(sourceFd, name, size, b).ok;
  ::close(fd);
  return read && a == b;
}

// Moves whatever stands at `name` (never what a link there points to) to the first free name
// of `aside` in the same directory.
FileResult MoveAside(int dirFd, const std::string& name, const std::string& aside,
                     std::string& movedTo) {
  for (int i = 1; i <= kMaxAsideNames; ++i) {
    const std::string candidate = AsideName(aside, i);
    struct stat st {};
    if (StatAt(dirFd, candidate, st, false) != ENOENT)
      continue;
    if (::renameat(dirFd, name.c_str(), dirFd, candidate.c_str()) != 0)
      return FileResult::Fail(Errno("cannot move aside", name));
    movedTo = candidate;
    return {};
  }
  return FileResult::Fail("cannot move aside " + name + ": every name for it is taken");
}

}  // namespace

void Storage::FailNextWriteAfter(std::optional<size_t> bytes) {
  InjectedFailure() = bytes;
}

Storage::Kind Storage::KindOf(const std::string& path) {
  const Place at = PlaceOf(path);
  if (at.name.empty())
    return Kind::Other;
  struct stat st {};
  int error = 0;
  const int found = AtDirectory(at.dir, [&](int dirFd) {
    error = StatAt(dirFd, at.name, st, true);
    errno = error;
    return error == 0 ? 0 : -1;
  });
  if (found == 0)
    return S_ISREG(st.st_mode) ? Kind::Regular : Kind::Other;
  return errno == ENOENT ? Kind::Missing : Kind::Other;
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
// - Something that is not a file in the name's place is moved aside only once the new bytes
//   are safe in the temporary, so a save that fails on the way leaves it where it was.
FileResult Storage::WriteFile(const std::string& path, std::span<const uint8_t> bytes,
                              const std::string& aside) {
  if (path.empty() || PlaceOf(path).name.empty())
    return FileResult::Fail("cannot write a file without a name");
  const Place own = PlaceOf(path);
  std::string inTheWay;
  if (AtDirectory(own.dir, [&](int dirFd) {
        inTheWay = InTheWay(dirFd, own.name);
        return 0;
      }) < 0) {
    return FileResult::Fail(Errno("cannot open the directory", own.dir));
  }
  if (!inTheWay.empty() && aside.empty())
    return FileResult::Fail("cannot write " + path + ": it is " + inTheWay);
  std::string target = path;
  if (inTheWay.empty()) {
    if (FileResult resolved = ResolveLinks(path, target); !resolved)
      return resolved;
    if (target != path)
      ReportLinkOnce(path, target);
    if (HoldsExactly(target, bytes))
      return {};
  }

  const std::optional<size_t> limit = std::exchange(InjectedFailure(), std::nullopt);
  const Place at = PlaceOf(target);
  const std::string tempName = at.name + kTempSuffix + std::to_string(::getpid());
  const std::string temp = (std::filesystem::path(at.dir) / tempName).string();
  int dirFd = -1;
  const int fd = AtDirectory(at.dir, [&](int handle) {
    dirFd = handle;
    return ::openat(handle, tempName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                    kFileMode);
  });
  if (dirFd < 0)
    return FileResult::Fail(Errno("cannot open the directory", at.dir));
  if (fd < 0)
    return FileResult::Fail(Errno("cannot create", temp));
  FileResult result = WriteAll(fd, bytes, temp, limit);
  if (result && ::fdatasync(fd) != 0)
    result = FileResult::Fail(Errno("cannot flush", temp));
  if (::close(fd) != 0 && result)
    result = FileResult::Fail(Errno("cannot close", temp));
  std::string movedTo;
  if (result && !inTheWay.empty())
    result = MoveAside(dirFd, at.name, PlaceOf(aside).name, movedTo);
  if (result && ::renameat(dirFd, tempName.c_str(), dirFd, at.name.c_str()) != 0)
    result = FileResult::Fail(Errno("cannot replace", target));
  if (!result) {
    ::unlinkat(dirFd, tempName.c_str(), 0);
    return result;
  }
  if (::fsync(dirFd) != 0)
    LogWarn(Errno("cannot flush the directory of", target));
  if (!movedTo.empty()) {
    result.setAside = (std::filesystem::path(at.dir) / movedTo).string();
    LogWarn(path, " was ", inTheWay, ", not a file: moved aside as ", result.setAside,
            " and the save written in its place");
  }
  return result;
}

// The copy is made relative to the directory handles, so neither name's full path is looked up.
FileResult Storage::KeepCopy(const std::string& path, const std::string& copy) {
  const Place from = PlaceOf(path);
  const Place to = PlaceOf(copy);
  if (from.name.empty() || to.name.empty())
    return FileResult::Fail("cannot copy " + path + " to " + copy + ": no file name");
  // The source is opened (links followed) and checked before anything is made from it: a device
  // or a FIFO in the file's place is never linked or copied.
  const int source = AtDirectory(from.dir, [&](int dirFd) {
    return ::openat(dirFd, from.name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  });
  if (source < 0)
    return FileResult::Fail(Errno("cannot find", path));
  struct stat st {};
  FileResult result;
  if (::fstat(source, &st) != 0)
    result = FileResult::Fail(Errno("cannot inspect", path));
  else if (!S_ISREG(st.st_mode))
    result = FileResult::Fail("cannot copy " + path + ": it is " + KindName(st.st_mode));
  const int toDir = result ? ::open(to.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  if (result && toDir < 0)
    result = FileResult::Fail(Errno("cannot open the directory", to.dir));
  std::string name;
  bool keptBefore = false;
  for (int i = 1; result && name.empty() && !keptBefore && i <= kMaxAsideNames; ++i) {
    const std::string candidate = AsideName(to.name, i);
    struct stat there {};
    if (StatAt(toDir, candidate, there, false) == ENOENT)
      name = candidate;
    else
      keptBefore = SameContents(toDir, candidate, st, source);
  }
  if (result && name.empty() && !keptBefore)
    result = FileResult::Fail("cannot copy " + path + ": every name for the copy is taken");
  if (result && !name.empty()) {
    // A hard link costs nothing and is as durable as the rename that later replaces `path`;
    // where the disk has none (or `path` is on another one), a flushed byte copy.
    const std::string made = (std::filesystem::path(to.dir) / name).string();
    const int linked = AtDirectory(from.dir, [&](int dirFd) {
      return ::linkat(dirFd, from.name.c_str(), toDir, name.c_str(), AT_SYMLINK_FOLLOW);
    });
    if (linked != 0) {
      std::vector<uint8_t> bytes;
      const int out = ::openat(toDir, name.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
      if (out < 0) {
        result = FileResult::Fail(Errno("cannot copy " + path + " to", made));
      } else {
        if (::lseek(source, 0, SEEK_SET) != 0)
          result = FileResult::Fail(Errno("cannot read", path));
        if (result)
          result = ReadOpen(source, path, static_cast<size_t>(st.st_size), bytes);
        if (result)
          result = WriteAll(out, bytes, made, std::nullopt);
        if (result && ::fdatasync(out) != 0)
          result = FileResult::Fail(Errno("cannot flush", made));
        ::close(out);
        if (!result)
          ::unlinkat(toDir, name.c_str(), 0);
      }
    }
    if (result)
      result.setAside = made;
  }
  if (toDir >= 0)
    ::close(toDir);
  ::close(source);
  return result;
}

FileResult Storage::ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out) {
  out.clear();
  const Place at = PlaceOf(path);
  if (at.name.empty())
    return FileResult::Fail(path + " is not a regular file");
  // Non-blocking open: a FIFO put where a save belongs must not hang the game.
  const int fd = AtDirectory(at.dir, [&](int dirFd) {
    return ::openat(dirFd, at.name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  });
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
  if (result)
    result = ReadOpen(fd, path, maxBytes, out);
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
