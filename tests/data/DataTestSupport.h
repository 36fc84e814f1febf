#pragma once
// Helpers for the content tests: copies of the shipped tables that a test may
// damage, and small JSON edits.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

namespace lp::test {

// A fresh assets root holding a copy of the shipped ExcelDatas folder.
inline std::string CopyOfShippedTables(const std::string& label) {
  namespace fs = std::filesystem;
  std::string root = TempDir(label);
  fs::copy(AssetsDir() + "/ExcelDatas", root + "/ExcelDatas", fs::copy_options::recursive);
  return root;
}

inline nlohmann::json ReadTableJson(const std::string& root, const std::string& table) {
  std::ifstream in(root + "/ExcelDatas/" + table + ".json");
  return nlohmann::json::parse(in);
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline void WriteTableJson(const std::string& root, const std::string& table, const nlohmann::json& rows) {
  WriteText(root + "/ExcelDatas/" + table + ".json", rows.dump(1));
}

}  // namespace lp::test
