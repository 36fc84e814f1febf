#pragma once
// Shared helpers for the tests.
#include <string>
#include <vector>

namespace lp::test {

// Absolute path of the built assets folder and of the game binary.
std::string AssetsDir();
std::string GameBinary();
// A fresh, empty temporary folder, removed when the process exits.
std::string TempDir(const std::string& label);
// Captures log lines while alive.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(const std::string& needle) const;
 private:
  std::vector<std::string> lines_;
};

}  // namespace lp::test
