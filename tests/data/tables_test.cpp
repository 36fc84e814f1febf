// The table loader: the shipped tables load whole with their lookups, and
// damaged tables lose only their bad rows, with a log line naming table, row
// and field.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/DataTestSupport.h"
#include "data/ReadExcelHelper.h"
#include "shell/GameError.h"
#include "shell/SoundId.h"

namespace lp {
namespace {

using test::LogCapture;

// Loads the tables afresh for each test. The result is kept in ok_ and not asserted in SetUp, so a
// problem in one table does not stop the lookup tests from running.
class ShippedTables : public ::testing::Test {
 protected:
  void SetUp() override { ok_ = tables_.LoadingExcelData(test::AssetsDir()); }
  ReadExcelHelper tables_;
  bool ok_ = false;
};

TEST_F(ShippedTables, LoadWithoutProblems) {
  EXPECT_TRUE(ok_);
  // Each problem becomes a failure of its own, so one run lists all of them.
  for (const auto& p : tables_.LoadProblems()) ADD_FAILURE() << p;
}

TEST_F(ShippedTables, CountsMatchTheMenu) {
  EXPECT_EQ(tables_.FoodDatas().size(), 20u);
  EXPECT_EQ(tables_.StepMoveDatas().size(), 18u);
  EXPECT_EQ(tables_.GuideDatas().size(), 4u);
  size_t steps = 0, ends = 0;
  for (const FoodData& d : tables_.FoodDatas().values()) {
    // StepId is a comma-separated list, so it holds one id more than it has commas: two commas
    // mean three ids. StepEnd is counted the same way.
    steps += std::count(d.StepId.begin(), d.StepId.end(), ',') + 1;
    ends += std::count(d.StepEnd.begin(), d.StepEnd.end(), ',') + 1;
  }
  // Only the totals are compared. A step added to the table without a dish that lists it, or the
  // reverse, breaks the equality.
  EXPECT_EQ(tables_.StepDatas().size(), steps);
  EXPECT_EQ(tables_.StepEndDatas().size(), ends);
  std::vector<int32_t> dishes, guides{1, 2, 3, 4};
  for (int i = 1; i <= 20; ++i) dishes.push_back(i);
  // Comparing whole vectors fixes the order as well as the ids: 1 to 20, ascending.
  EXPECT_EQ(tables_.AllFoodId(), dishes);
  EXPECT_EQ(tables_.GuideIdList(), guides);
}

TEST_F(ShippedTables, Lookups) {
  // The lookup returns a pointer that is null for an unknown id, hence an ASSERT before each
  // dereference here.
  ASSERT_NE(tables_.GetFoodDataById(1), nullptr);
  EXPECT_EQ(tables_.GetFoodDataById(1)->Icon, "Dish_1");
  EXPECT_EQ(tables_.GetFoodDataById(21), nullptr);
  EXPECT_EQ(tables_.GetFoodDataPriceByFoodDataId(1), 0);
  // A price of 0 is real, as dish 1 shows, so an unknown dish is answered with -1. Callers must
  // test for it before doing sums with the price.
  EXPECT_EQ(tables_.GetFoodDataPriceByFoodDataId(99), -1);
  ASSERT_NE(tables_.GetStepMoveDataById(16), nullptr);
  EXPECT_EQ(tables_.GetStepMoveDataById(16)->Icon, "Move_16");
  ASSERT_NE(tables_.GetFoodItemDataById(10010), nullptr);
  EXPECT_EQ(tables_.GetFoodItemDataById(10010)->Icon, "Food_10010");
  ASSERT_NE(tables_.GetMultilingualDataById(10082), nullptr);
  ASSERT_NE(tables_.GetLanguageDataByName("UITips_Setting_Panel&txt_Open"), nullptr);
  EXPECT_EQ(tables_.GetLanguageDataByName("UITips_Setting_Panel&txt_Open")->EN, "On");
  ASSERT_NE(tables_.GetGuideDataByGuideId(4), nullptr);
  EXPECT_EQ(tables_.GetGuideDataByGuideId(4)->View, "UIMenu_Panel");
  // Sounds have no null answer to test for: an unknown id throws, as MissingSoundRaises shows.
  EXPECT_EQ(tables_.GetSoundDataById(18).name, "ui_click");
}

TEST_F(ShippedTables, MissingRowsAreLoggedAndAnsweredWithNone) {
  // The capture starts after SetUp has loaded the tables, so it covers just the lookups below.
  LogCapture log;
  EXPECT_EQ(tables_.GetStepDataById(999), nullptr);
  EXPECT_EQ(tables_.GetFoodItemDataById(42), nullptr);
  EXPECT_EQ(tables_.GetLanguageDataByName("UIMain_Panel&txt_Nothing"), nullptr);
  EXPECT_EQ(tables_.GetMultilingualDataById(1), nullptr);
  // The texts are matched to the letter, including the spaces around the id and the full-width
  // colons.
  EXPECT_TRUE(log.Contains("不包含指定Id的StepData： 999 "));
  EXPECT_TRUE(log.Contains("不包含指定Id的FoodItemType： 42 "));
  EXPECT_TRUE(log.Contains("集合中不包含指定的多语言文本：  key：  UIMain_Panel&txt_Nothing"));
  EXPECT_TRUE(log.Contains("不包含指定错误码的动态多语言： errcode: 1"));
}

TEST_F(ShippedTables, MissingSoundRaises) {
  // A try block is used in place of EXPECT_THROW because the message is checked too. FAIL catches
  // the case where nothing is thrown.
  try {
    tables_.GetSoundDataById(1);
    FAIL() << "no error";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "不包含指定Id的声音资源：  soundId： 1");
  }
}

// The names the code plays sounds by, read through the lookup the sound service uses.
TEST_F(ShippedTables, NamedSoundIdsPlayTheClipsTheirNamesSay) {
  const std::pair<int, const char*> named[] = {
      {SoundId::Click, "ui_click"},       {SoundId::Open, "popup_open"},         {SoundId::Close, "popup_close"},
      {SoundId::Pickup, "pickup"},        {SoundId::PourLiquid, "pour_liquid"},  {SoundId::OvenDoor, "oven_door"},
      {SoundId::StoveSwitch, "stove_switch"}, {SoundId::SkewerTurn, "skewer_turn"}, {SoundId::MusicHome, "music_home"},
  };
  // The calls go through the ShellTables interface, so its SoundClipName is tested and not
  // GetSoundDataById.
  const ShellTables& shell = tables_;
  for (auto [id, clip] : named) EXPECT_EQ(shell.SoundClipName(id), clip) << "sound " << id;
}

TEST(ChopRowFoodItemData, ParsesOneOrManyIdsOnce) {
  struct Case {
    std::string text;
    // A piece that is not a number is dropped without losing its neighbours: "7, x ,9" gives 7 and
    // 9. Empty text gives an empty list.
    std::vector<int32_t> ids;
  } cases[] = {{"10020", {10020}}, {"10072,10031", {10072, 10031}}, {"", {}}, {"7, x ,9", {7, 9}}};
  for (const auto& c : cases) {
    ChopRowFoodItemData row;
    row.FoodItemIdString = c.text;
    EXPECT_EQ(row.FoodItemIds(), c.ids) << c.text;
    // The address of the first result is kept, to show that the second call returns the same list
    // and not an equal new one.
    const auto* first = &row.FoodItemIds();
    // Text changed after the first call has no effect, so FoodItemIdString must be final before
    // FoodItemIds is called. The empty case is the telling one: its text becomes ",1" but the list
    // must stay empty, so an empty list cannot be taken to mean "not parsed yet".
    row.FoodItemIdString += ",1";  // the parsed list is kept
    EXPECT_EQ(&row.FoodItemIds(), first);
    EXPECT_EQ(row.FoodItemIds(), c.ids);
  }
}

TEST(FoodItemData, EnglishIconFallsBackToIcon) {
  FoodItemData f;
  f.Icon = "Food_1";
  // Icon_EN is still empty at this point, so even the English request gets the plain icon.
  EXPECT_EQ(f.IconFor(true), "Food_1");
  f.Icon_EN = "Food_1_en";
  EXPECT_EQ(f.IconFor(true), "Food_1_en");
  EXPECT_EQ(f.IconFor(false), "Food_1");
}

// A damaged T_Menu: each bad row is skipped with a line naming the table, the
// row and the field; the good rows load, and so does a row missing a field,
// which takes 0 there.
TEST(DamagedTables, BadRowsAreSkippedWithTheirTableRowAndField) {
  // The damage is done to a copy, which leaves the shipped tables intact for the other tests.
  std::string root = test::CopyOfShippedTables("damaged");
  nlohmann::json menu = test::ReadTableJson(root, "T_Menu");
  // JSON indexes start at 0 and the rows in the log at 1, so menu[1] is reported as row 2.
  menu[1].erase("Price");                 // row 2: missing field
  menu[2]["SellPrice"] = "twelve";        // row 3: mistyped
  menu[3]["Id"] = 4.5;                    // row 4: not an integer
  menu[4]["Level"] = 5000000000LL;        // row 5: out of 32-bit range
  menu[5] = nlohmann::json::array({1});   // row 6: not an object
  menu[6]["Extra"] = "ignored";           // row 7: an unknown member is fine
  test::WriteTableJson(root, "T_Menu", menu);

  LogCapture log;
  ReadExcelHelper tables;
  EXPECT_FALSE(tables.LoadingExcelData(root));
  // Of the 20 dishes, rows 3, 4, 5 and 6 are lost, which leaves 16. Rows 2 and 7 stay.
  EXPECT_EQ(tables.FoodDatas().size(), 16u);
  const FoodData* missingPrice = tables.GetFoodDataById(2);
  ASSERT_NE(missingPrice, nullptr) << "a missing field keeps its row";
  EXPECT_EQ(missingPrice->Price, 0);
  // The expected price is read from the edited JSON, so the test holds whatever price the shipped
  // table has.
  EXPECT_EQ(missingPrice->SellPrice, menu[1]["SellPrice"].get<int>()) << "its other fields are read";
  EXPECT_EQ(tables.GetFoodDataById(3), nullptr);
  EXPECT_NE(tables.GetFoodDataById(7), nullptr);
  // Four lost rows and the missing field of row 2 make five. The unknown member in row 7 is not a
  // problem and adds none.
  EXPECT_EQ(tables.LoadProblems().size(), 5u);
  EXPECT_TRUE(log.Contains("T_Menu 第 2 行 字段 Price：缺少该字段"));
  EXPECT_TRUE(log.Contains("T_Menu 第 3 行 字段 SellPrice：类型错误"));
  EXPECT_TRUE(log.Contains("T_Menu 第 4 行 字段 Id"));
  EXPECT_TRUE(log.Contains("T_Menu 第 5 行 字段 Level"));
  EXPECT_TRUE(log.Contains("T_Menu 第 6 行不是对象"));
  // Everything else still loads.
  EXPECT_EQ(tables.StepMoveDatas().size(), 18u);
}

TEST(DamagedTables, BadJsonOrMissingFileLeavesOnlyThatTableEmpty) {
  std::string root = test::CopyOfShippedTables("badjson");
  // The three tables fail in different ways: this text breaks off in mid-row, T_Guide is gone, and
  // T_Move is valid JSON but an object where an array of rows is expected.
  test::WriteText(root + "/ExcelDatas/T_Food.json", "[{\"Id\": 10001, \"FoodName\": ");
  std::filesystem::remove(root + "/ExcelDatas/T_Guide.json");
  test::WriteText(root + "/ExcelDatas/T_Move.json", "{\"Id\": 1}");
  LogCapture log;
  ReadExcelHelper tables;
  EXPECT_FALSE(tables.LoadingExcelData(root));
  EXPECT_TRUE(tables.FoodItemDatas().empty());
  EXPECT_TRUE(tables.GuideDatas().empty());
  // The id list is filled along with its table, so it must be empty too.
  EXPECT_TRUE(tables.GuideIdList().empty());
  EXPECT_TRUE(tables.StepMoveDatas().empty());
  EXPECT_EQ(tables.FoodDatas().size(), 20u);
  EXPECT_TRUE(log.Contains("配置表 T_Food 不是有效的 JSON"));
  EXPECT_TRUE(log.Contains("配置表 T_Guide 缺失"));
  EXPECT_TRUE(log.Contains("配置表 T_Move 的内容不是行的数组"));
}

TEST(DamagedTables, LaterRowReplacesEarlierInPlace) {
  std::string root = test::CopyOfShippedTables("dup");
  // Rows 1 and 3 share id 1, with another id between them, so that replacing in place can be told
  // from moving to the end.
  nlohmann::json guide = nlohmann::json::array({
      {{"Id", 1}, {"View", "A"}, {"Follow", "a"}},
      {{"Id", 2}, {"View", "B"}, {"Follow", "b"}},
      {{"Id", 1}, {"View", "C"}, {"Follow", "c"}},
  });
  test::WriteTableJson(root, "T_Guide", guide);
  ReadExcelHelper tables;
  tables.LoadingExcelData(root);
  // Id 1 keeps its first position and is not listed twice, while its data comes from the later
  // row, View "C".
  EXPECT_EQ(tables.GuideIdList(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(tables.GetGuideDataByGuideId(1)->View, "C");
  // The repeated id still counts as a problem, and it is the later row, 3, that is named.
  ASSERT_EQ(tables.LoadProblems().size(), 1u);
  EXPECT_NE(tables.LoadProblems()[0].find("T_Guide 第 3 行"), std::string::npos);
}

TEST(DamagedTables, OnlyEmptyTablesAreLoadedAgain) {
  std::string root = test::CopyOfShippedTables("reload");
  std::filesystem::path guide = root + "/ExcelDatas/T_Guide.json";
  // The file is moved out of the table folder for the first load and put back for the second.
  std::filesystem::rename(guide, root + "/guide.json");
  ReadExcelHelper tables;
  tables.LoadingExcelData(root);
  ASSERT_TRUE(tables.GuideDatas().empty());
  std::filesystem::rename(root + "/guide.json", guide);
  // The second load succeeds, so the problem found by the first one does not carry over into its
  // result.
  EXPECT_TRUE(tables.LoadingExcelData(root));
  EXPECT_EQ(tables.GuideDatas().size(), 4u);
  EXPECT_EQ(tables.FoodDatas().size(), 20u);  // not loaded twice
  // Had the dishes been read again and appended, this list would now hold 40 ids.
  EXPECT_EQ(tables.AllFoodId().size(), 20u);
}

TEST(ReadExcelHelper, InstanceIsSetWhileAttached) {
  {
    ReadExcelHelper helper;
    // Awake is called by hand, as no scene is involved. It sets the static pointer, and the end of
    // the block must clear it so that it does not dangle.
    helper.Awake();
    EXPECT_EQ(ReadExcelHelper::Instacne, &helper);
  }
  EXPECT_EQ(ReadExcelHelper::Instacne, nullptr);
}

TEST(CreateStepData, SetsOnlyTheThreeFields) {
  // The order of the arguments is dish item, created picture, after picture. All three are plain
  // ids, so a swap would compile without complaint.
  StepData s = CreateStepData::Create(10010, 10033, 10234);
  EXPECT_EQ(s.StepFoodId, 10010);
  EXPECT_EQ(s.CreatePic, 10033);
  EXPECT_EQ(s.AfterPic, 10234);
  // The remaining fields must be 0 and not left uninitialised.
  EXPECT_EQ(s.Id, 0);
  EXPECT_EQ(s.Num, 0);
  EXPECT_EQ(s.FoodType, 0);
}

}  // namespace
}  // namespace lp
