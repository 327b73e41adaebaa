#include "platform/storage/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Settings.h"

namespace engine {
namespace {

constexpr mode_t kLockMode = 0644;

// The file lock: the open lock file, kept for the life of the process, and where it is.
struct FileLock {
  int fd = -1;
  std::string dir;
};
FileLock& TheFileLock() {
  static FileLock lock;
  return lock;
}

DataDirLock::Outcome TakeFileLock(const std::string& dir, std::string& error) {
  FileLock& lock = TheFileLock();
  if (lock.fd >= 0 && lock.dir == dir)
    return DataDirLock::Outcome::Held;
  // Opened by name relative to the directory, whatever the length of its path.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) {
    error = std::string("cannot open ") + dir + ": " + std::strerror(errno);
    return DataDirLock::Outcome::Failed;
  }
  const int fd =
      ::openat(dirFd, DataDirLock::FileName().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockMode);
  const int openError = errno;
  ::close(dirFd);
  if (fd < 0) {
    error = "cannot open " + DataDirLock::FileName() + ": " + std::strerror(openError);
    return DataDirLock::Outcome::Failed;
  }
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int lockError = errno;
    ::close(fd);
    if (lockError == EWOULDBLOCK)
      return DataDirLock::Outcome::Busy;
    error = "cannot lock " + DataDirLock::FileName() + ": " + std::strerror(lockError);
    return DataDirLock::Outcome::Failed;
  }
  if (lock.fd >= 0)
    ::close(lock.fd);
  lock = {fd, dir};
  return DataDirLock::Outcome::Held;
}

// The lock guards the file of that name: once it is removed or replaced, another copy of the
// game can lock the new one, and this one must stop writing.
bool FileLockStillHeld(std::string& why) {
  const FileLock& lock = TheFileLock();
  if (lock.fd < 0)
    return true;
  struct stat held {};
  struct stat now {};
  const int dirFd = ::open(lock.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool same = dirFd >= 0 && ::fstat(lock.fd, &held) == 0 &&
                    ::fstatat(dirFd, DataDirLock::FileName().c_str(), &now, 0) == 0 &&
                    held.st_dev == now.st_dev && held.st_ino == now.st_ino;
  if (dirFd >= 0)
    ::close(dirFd);
  if (!same)
    why = "the lock of the data directory is lost: " + DataDirLock::FileName() +
          " was removed or replaced, and another copy of the game may be saving there";
  return same;
}

DataDirLock::Backend& TheBackend() {
  static DataDirLock::Backend backend;
  return backend;
}

}  // namespace

void DataDirLock::SetBackend(Backend backend) {
  TheBackend() = std::move(backend);
}

DataDirLock::Outcome DataDirLock::Take(const std::string& dir, std::string& error) {
  const Backend& b = TheBackend();
  return b.take ? b.take(dir, error) : TakeFileLock(dir, error);
}

bool DataDirLock::StillHeld(std::string& why) {
  const Backend& b = TheBackend();
  return b.stillHeld ? b.stillHeld(why) : FileLockStillHeld(why);
}

void DataDirLock::Release() {
  const Backend& b = TheBackend();
  if (b.release) {
    b.release();
    return;
  }
  FileLock& lock = TheFileLock();
  if (lock.fd >= 0)
    ::close(lock.fd);  // closing the only descriptor drops the flock
  lock = {};
}

std::string DataDirLock::FileName() {
  return Settings::Get().appName + ".lock";
}

}  // namespace engine
