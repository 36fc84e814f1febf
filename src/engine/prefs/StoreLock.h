#pragma once
// One process at a time per store: an advisory lock on "<store>.lock". The
// kernel drops it when the process ends, however it ends, so a killed game
// never leaves the folder locked. Within one process every holder of the same
// path shares the lock (tests and tools open a second connection beside the
// game's); only another process is refused.
#include <string>

namespace lp {

class StoreLock {
 public:
  enum class Result {
    Held,           // this process holds the lock
    HeldElsewhere,  // another process holds it: do not write the store
    Unavailable,    // no lock file can be made here (a read-only folder): nothing to hold
  };

  StoreLock() = default;
  ~StoreLock() { Release(); }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Takes the lock for `storePath` (the lock file is storePath + ".lock").
  // Idempotent while held.
  Result Acquire(const std::string& storePath);
  void Release();
  bool held() const { return !lockPath_.empty(); }

 private:
  std::string lockPath_;  // non-empty while this object counts as a holder
};

}  // namespace lp
