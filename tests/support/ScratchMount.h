#pragma once
// A small tmpfs of a test's own, so a test can fill the disk or make the folder
// read-only. Mounting needs root (or the right capability); tests skip where
// mounted() is false.
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestSupport.h"

namespace lp::test {

class ScratchMount {
 public:
  explicit ScratchMount(const char* size) : dir_(TempDir("mount")) {
    const std::string options = std::string("size=") + size;
    mounted_ = mount("tmpfs", dir_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~ScratchMount() {
    if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
  }
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& dir() const { return dir_; }
  bool SetReadOnly(bool readOnly) {
    return mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
  }
  // Writes a filler file until the disk is full; Unfill() gives the room back.
  void Fill() {
    std::ofstream out(dir_ + "/filler", std::ios::binary);
    const std::string block(1024, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
  }
  void Unfill() { std::filesystem::remove(dir_ + "/filler"); }

 private:
  std::string dir_;
  bool mounted_ = false;
};

}  // namespace lp::test
