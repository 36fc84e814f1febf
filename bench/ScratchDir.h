#pragma once
// A unique empty folder under the system temp folder, removed on destruction:
// a fresh data folder for a benchmark's game.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace lp::bench {

class ScratchDir {
 public:
  explicit ScratchDir(const std::string& prefix = "lp_bench") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace lp::bench
