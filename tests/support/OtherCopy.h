#pragma once
// Another process holding a data folder's store, as a second copy of the game
// started on the same folder finds it: a forked child opens the store and keeps
// it until this object goes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/prefs/Prefs.h"

namespace lp::test {

class OtherCopy {
 public:
  explicit OtherCopy(const std::string& dir) {
    if (pipe(ready_) != 0 || pipe(stop_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      Prefs prefs;
      const char ok = prefs.Open(dir) ? 'y' : 'n';
      char byte;
      if (write(ready_[1], &ok, 1) != 1 || read(stop_[0], &byte, 1) < 0) _exit(5);
      _exit(0);
    }
    char ok = 0;
    holding_ = pid_ > 0 && read(ready_[0], &ok, 1) == 1 && ok == 'y';
  }
  ~OtherCopy() {
    if (pid_ > 0) {
      if (write(stop_[1], "x", 1) != 1) kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    for (int fd : {ready_[0], ready_[1], stop_[0], stop_[1]})
      if (fd >= 0) close(fd);
  }
  bool holding() const { return holding_; }

 private:
  int ready_[2] = {-1, -1}, stop_[2] = {-1, -1};
  pid_t pid_ = -1;
  bool holding_ = false;
};

}  // namespace lp::test
