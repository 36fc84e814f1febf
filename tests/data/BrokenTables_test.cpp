// A table that cannot be read stops the game before it starts, with the file,
// the row and the field named; a JSON error is placed in the table's own lines
// and columns, not in the wrapped text the parser saw.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "data/DataTestSupport.h"
#include "data/JsonUtils.h"
#include "data/ReadExcelHelper.h"
#include "data/TableReader.h"
#include "engine/prefs/RawStore.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

TEST(TableJsonErrors, ArePlacedInTheTablesOwnLinesAndColumns) {
  struct Case {
    const char* text;  // '@' marks the byte the parser stops at (removed before parsing)
    std::size_t line, column;
  };
  const Case cases[] = {
      {"[@x]", 1, 2},
      {"[{\"Id\": 1},\n {\"Id\": 2,@}]", 2, 11},
      {"[\n  {\"Id\": 10001,\n   \"FoodName\": @}\n]", 3, 16},
      {"[{\"Id\": 1}, {\"Id\":@", 1, 19},  // the text stops short
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    text.erase(text.find('@'), 1);
    SCOPED_TRACE(text);
    std::vector<std::string> problems;
    nlohmann::json doc;
    EXPECT_FALSE(ParseRootArray("T_Food", JsonUtils::JsonConver(text), doc, problems));
    ASSERT_EQ(problems.size(), 1u);
    const std::string where = "第 " + std::to_string(c.line) + " 行第 " + std::to_string(c.column) + " 列";
    EXPECT_NE(problems[0].find(where), std::string::npos) << problems[0];
    EXPECT_EQ(problems[0].find("line 1, column"), std::string::npos) << "the wrapped text's place is gone";
  }
}

// The built assets with one table replaced (the rest are links into the build).
std::string AssetsWithTable(const std::string& table, const std::string* text) {
  const std::string root = test::TempDir("broken-table") + "/assets";
  for (const auto& entry : fs::recursive_directory_iterator(test::AssetsDir())) {
    const fs::path to = root / fs::relative(entry.path(), test::AssetsDir());
    if (entry.is_directory()) fs::create_directories(to);
    else fs::create_symlink(entry.path(), to);
  }
  const std::string file = root + "/ExcelDatas/" + table + ".json";
  fs::remove(file);
  if (text) test::WriteText(file, *text);
  return root;
}

std::string MenuWith(const std::function<void(nlohmann::json&)>& edit) {
  std::ifstream in(test::AssetsDir() + "/ExcelDatas/T_Menu.json");
  nlohmann::json menu = nlohmann::json::parse(in);
  edit(menu);
  return menu.dump(1);
}

TEST(BrokenTables, StopTheGameBeforeItStartsNamingFileRowAndField) {
  struct Case {
    const char* name;
    std::string text;
    bool missing;
    std::vector<std::string> named;  // pieces of the message
  };
  const Case cases[] = {
      {"a mistyped field", MenuWith([](nlohmann::json& m) { m[2]["SellPrice"] = "twelve"; }), false,
       {"ExcelDatas/T_Menu.json", "第 3 行", "SellPrice"}},
      {"text that is not JSON", "[\n {\"Id\": 1,\n  \"CN_MenuName\": \"a\",}\n]", false,
       {"ExcelDatas/T_Menu.json", "第 3 行第 22 列"}},
      {"no rows at all", "{\"Id\": 1}", false, {"ExcelDatas/T_Menu.json", "不是行的数组"}},
      {"a missing file", "", true, {"T_Menu 缺失"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string assets = AssetsWithTable("T_Menu", c.missing ? nullptr : &c.text);
    const std::string dir = test::TempDir("broken-table-data");
    const std::string cmd = "LP_ASSETS=" + assets + " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                            test::GameBinary() + " --headless --seconds 1 --data-dir " + dir + " 2>" + dir + "/err.txt";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the game does not start without its dishes";
    std::ifstream err(dir + "/err.txt");
    const std::string log((std::istreambuf_iterator<char>(err)), {});
    EXPECT_NE(log.find("cannot start"), std::string::npos) << log;
    for (const std::string& piece : c.named) EXPECT_NE(log.find(piece), std::string::npos) << piece << "\n" << log;
    for (const auto& row : test::ReadRawRows(dir + "/prefs.sqlite3"))
      EXPECT_NE(row.key, "UserUnLockFoodId") << "nothing of the player's progress is written";
  }
}

}  // namespace
}  // namespace lp
