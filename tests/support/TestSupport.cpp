/*
 * Gives tests their build-time paths, throwaway folders and a view of the log. Folders are
 * remembered in a function-local list and deleted together at process exit, while a LogCapture
 * keeps log lines only during its own lifetime.
 */
#include "support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/core/Log.h"

namespace lp::test {

std::string AssetsDir() { return LP_TEST_ASSETS; }
std::string GameBinary() { return LP_BINARY; }

std::string TempDir(const std::string& label) {
  static std::vector<std::filesystem::path> made;
  // Declared after `made`, so it is destroyed first and still finds the list intact. The
  // error_code overload reports a failed removal without throwing from a destructor.
  static struct Cleanup {
    ~Cleanup() {
      std::error_code ec;
      for (auto& p : made) std::filesystem::remove_all(p, ec);
    }
  } cleanup;
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             ("lp-" + label + "-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  made.push_back(dir);
  return dir.string();
}

LogCapture::LogCapture() {
  // The sink holds `this`, so the destructor has to replace it before lines_ is gone.
  log::SetSink([this](log::Level, std::string_view text) { lines_.emplace_back(text); });
}
LogCapture::~LogCapture() { log::SetSink(nullptr); }

bool LogCapture::Contains(const std::string& needle) const {
  for (auto& l : lines_)
    if (l.find(needle) != std::string::npos) return true;
  return false;
}

}  // namespace lp::test
