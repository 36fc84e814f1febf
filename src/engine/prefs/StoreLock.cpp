#include "engine/prefs/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>

namespace lp {
namespace {

struct SharedLock {
  int fd = -1;
  int holders = 0;
};

// Lock files this process holds, by path. Main thread only, like the store.
// Never destroyed: a store held by an object of static lifetime still
// releases its lock while the program exits.
std::map<std::string, SharedLock>& HeldLocks() {
  static auto* locks = new std::map<std::string, SharedLock>;
  return *locks;
}

int OpenLockFile(const std::string& lockPath) {
  int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // An existing lock file in a folder that became read-only still locks.
  if (fd < 0) fd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  return fd;
}

}  // namespace

StoreLock::Result StoreLock::Acquire(const std::string& storePath) {
  if (held()) return Result::Held;
  // One spelling per file, so "data" and "/home/me/data" share the lock.
  std::error_code ec;
  std::string lockPath = std::filesystem::weakly_canonical(storePath + ".lock", ec).string();
  if (ec || lockPath.empty()) lockPath = storePath + ".lock";
  auto& locks = HeldLocks();
  if (auto it = locks.find(lockPath); it != locks.end()) {
    ++it->second.holders;
    lockPath_ = lockPath;
    return Result::Held;
  }
  const int fd = OpenLockFile(lockPath);
  if (fd < 0) return Result::Unavailable;
  int rc;
  do rc = flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const bool busy = errno == EWOULDBLOCK;
    close(fd);
    return busy ? Result::HeldElsewhere : Result::Unavailable;
  }
  locks[lockPath] = {fd, 1};
  lockPath_ = lockPath;
  return Result::Held;
}

void StoreLock::Release() {
  if (!held()) return;
  auto& locks = HeldLocks();
  if (auto it = locks.find(lockPath_); it != locks.end() && --it->second.holders == 0) {
    close(it->second.fd);  // closing the last descriptor drops the lock
    locks.erase(it);
  }
  lockPath_.clear();
}

}  // namespace lp
