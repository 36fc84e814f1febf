// The content checker passes the shipped tables and names table, row and field
// of every planted fault.
#include <gtest/gtest.h>

#include <functional>

#include "data/ContentCheck.h"
#include "data/DataTestSupport.h"

namespace lp {
namespace {

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

// Looks for a part of a line, so an expected text may leave out the end of a message. An empty
// list gives false.
bool HasLine(const std::vector<std::string>& lines, const std::string& needle) {
  for (const auto& l : lines)
    if (l.find(needle) != std::string::npos) return true;
  return false;
}

TEST(ContentCheck, ShippedTablesPass) {
  // This copy holds only the ExcelDatas folder and must still pass, so missing sprite indexes and
  // sound clips are no fault as long as their folders are absent. The next test covers those
  // names.
  std::string root = test::CopyOfShippedTables("check-ok");
  auto problems = CheckContent(root);
  EXPECT_TRUE(problems.empty()) << JoinLines(problems);
}

// Against the built assets folder: every sprite name is in its atlas index and
// every sound has its clip.
TEST(ContentCheck, BuiltAssetsPass) {
  auto problems = CheckContent(test::AssetsDir());
  EXPECT_TRUE(problems.empty()) << JoinLines(problems);
}

// One planted fault: plant damages the tables under the given root, and the check must then report
// a line containing the expected text.
struct Fault {
  const char* name;
  std::function<void(const std::string& root)> plant;
  const char* expected;  // a substring of one reported line
};

// Reads the whole table, lets fn change the rows in memory and writes the file back. Indexes in fn
// count from 0 while reported rows count from 1, so t[2] is row 3.
void Edit(const std::string& root, const std::string& table, const std::function<void(nlohmann::json&)>& fn) {
  nlohmann::json rows = test::ReadTableJson(root, table);
  fn(rows);
  test::WriteTableJson(root, table, rows);
}

// Row numbers below are positions in the shipped files: T_Menu row d is dish d,
// T_Step rows 1..3 are dish 1's chop steps (1001..1003).
const Fault kFaults[] = {
    {"unknown step in a dish",
     [](const std::string& r) { Edit(r, "T_Menu", [](auto& t) { t[2]["StepId"] = t[2]["StepId"].template get<std::string>() + ",99999"; }); },
     "T_Menu row 3 (Id 3) field StepId: step 99999 is not in T_Step"},
    {"end record missing for a kind",
     [](const std::string& r) { Edit(r, "T_Menu", [](auto& t) { t[0]["StepEnd"] = ""; }); },
     "T_Menu row 1 (Id 1) field StepEnd: 0 end records for 1 kinds"},
    {"kinds out of order",
     [](const std::string& r) { Edit(r, "T_Menu", [](auto& t) { t[2]["Step"] = "1,14,9"; }); },
     "T_Menu row 3 (Id 3) field StepId: steps come in kind order 14,1,9 but Step is 1,14,9"},
    {"unknown food item in a step",
     [](const std::string& r) { Edit(r, "T_Step", [](auto& t) { t[1]["AfterPic"] = 55555; }); },
     "T_Step row 2 (Id 1002) field AfterPic: food item 55555 is not in T_Food"},
    {"mistyped field",
     [](const std::string& r) { Edit(r, "T_Step", [](auto& t) { t[2]["Num"] = "three"; }); },
     "T_Step 第 3 行 字段 Num"},
    {"end product unknown",
     [](const std::string& r) { Edit(r, "T_End", [](auto& t) { t[0]["EndId"] = 12; }); },
     "T_End row 1 (Id 101) field EndId: food item 12 is not in T_Food"},
    {"guide view unknown",
     [](const std::string& r) { Edit(r, "T_Guide", [](auto& t) { t[1]["View"] = "UINowhere_Panel"; }); },
     "T_Guide row 2 (Id 2) field View"},
    {"guide path with an empty name",
     [](const std::string& r) { Edit(r, "T_Guide", [](auto& t) { t[2]["Follow"] = "Left&&Menu_Btn"; }); },
     "T_Guide row 3 (Id 3) field Follow"},
    {"message code missing",
     [](const std::string& r) {
       // The row is found by its Id, since its position in the table does not matter here; the
       // report names no row either, as the row is gone.
       Edit(r, "T_Multilingual", [](auto& t) {
         // The size is read again on each pass, so the loop stays inside the array after the
         // erase.
         for (size_t i = 0; i < t.size(); ++i)
           if (t[i]["Id"] == 10082) t.erase(i);
       });
     },
     "T_Multilingual field Id: message 10082 has no row"},
    {"rows-only food not chopped in that dish",
     [](const std::string& r) { Edit(r, "T_ChopRowFoodItem", [](auto& t) { t[0]["FoodItemIdString"] = "10001"; }); },
     "T_ChopRowFoodItem row 1 (Id 1) field FoodItemIdString: food item 10001 is not chopped in dish 3"},
    {"stir-fry group never reached",
     [](const std::string& r) {
       // The wok's keys are multiples of 5, so 12 falls between 10 and 15 and the group of step
       // 5005 would never enter.
       Edit(r, "T_Step", [](auto& t) {
         for (auto& s : t)
           if (s["Id"] == 5005) s["Opportunity"] = 12;
       });
     },
     "T_Menu row 5 (Id 5) field StepId: step 5005 (kind 2): Opportunity 12 is never reached"},
    {"pot piece that never takes the end sprite",
     [](const std::string& r) {
       // Clearing AfterPic takes away the picture 10208, the piece that dish 11 turns into its end
       // product in kind 10, so the finish would have nothing to change.
       Edit(r, "T_Step", [](auto& t) {
         for (auto& s : t)
           if (s["Id"] == 11003) s["AfterPic"] = 0;
       });
     },
     "T_Menu row 11 (Id 11) field StepId: step 11003 (kind 10): no step shows 10208"},
    {"sprite missing from the atlas index",
     [](const std::string& r) {
       // Creating this index is what turns the sprite check on for the copy. It lists only
       // Food_10002, so the food in row 1, which needs Food_10001, is reported.
       test::WriteText(r + "/Texture/ChopFoodItem_Texture.json", R"({"sprites": {"Food_10002": {}}})");
     },
     "T_Food row 1 (Id 10001) field Icon: sprite \"Food_10001\" not in atlas ChopFoodItem_Texture"},
    {"sound clip missing",
     [](const std::string& r) { test::WriteText(r + "/Sound/machine_start.wav", "RIFF"); },
     "T_Sound row 2 (Id 3) field name: no clip Sound/oven_door"},
};

TEST(ContentCheck, PlantedFaultsAreReportedWithTableRowAndField) {
  for (const Fault& f : kFaults) {
    // A fresh copy for each fault keeps them apart; otherwise an earlier fault could supply the
    // line a later one expects.
    std::string root = test::CopyOfShippedTables("check-fault");
    f.plant(root);
    auto problems = CheckContent(root);
    // Only the expected line has to be there. One fault may cause further lines, as the nearly
    // empty sprite index can.
    EXPECT_TRUE(HasLine(problems, f.expected)) << f.name << ": expected \"" << f.expected << "\" in\n"
                                               << JoinLines(problems);
  }
}

TEST(ContentCheck, MissingTablesAreReportedNotFatal) {
  std::string root = test::TempDir("check-empty");
  auto problems = CheckContent(root);
  // The count is exact: an empty root gives ten lines and no follow-up complaints about rows. A
  // table added to the check changes this number.
  EXPECT_EQ(problems.size(), 10u) << JoinLines(problems);
  EXPECT_TRUE(HasLine(problems, "T_Menu: table file missing"));
}

}  // namespace
}  // namespace lp
