// The game on a store it cannot write, or holding values it cannot read: the
// player's progress is loaded and never written over, the player is told
// through the message popup, and what cannot be read is kept in a copy.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "player/PlayerGame.h"
#include "player/SaveTroubleNotice.h"
#include "player/UserBagcomponent.h"
#include "shell/LanguageComponent.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/OtherCopy.h"
#include "support/ScratchMount.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

// Starts the game on stores that are locked by another copy, read-only, full or partly unreadable,
// and checks three things side by side: the progress in memory, the message the player sees and
// the files on disk. Each test seeds good rows first and brings in the trouble afterwards, so the
// expected progress is known. Copies made of a store are found by a piece of their file name.
// Where the trouble ends during play, the test goes on to show that the pending gold reaches the
// file.
std::vector<std::string> FilesNamed(const std::string& dir, const std::string& piece) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(piece) != std::string::npos) found.push_back(entry.path().string());
  return found;
}

class SaveTroubleTest : public test::PlayerGame {
 protected:
  UserBagcomponent& bag() { return *UserBagcomponent::Instan; }
  // The message popup's text while it is shown, else "".
  std::string PopupText() {
    // A hidden popup and a shown one without its text object both give an empty string, so a test
    // expecting a message fails on the comparison instead of on a null pointer.
    if (!UIComponent::Instan->IsShown(UIType::Tips_Popup_View)) return "";
    auto* popup = UIComponent::Instan->GetView<Tips_PopupComponent>(UIType::Tips_Popup_View);
    GameObject* text = popup ? popup->gameObject()->Find("Bg/txt_Context") : nullptr;
    return text && text->GetComponent<Text>() ? text->GetComponent<Text>()->text : "";
  }
};

TEST_F(SaveTroubleTest, ASecondCopyOnTheSameFolderPlaysTheProgressSaysItWillNotSaveAndWritesNothing) {
  SeedStore({{"UserCurrency", 13545LL}, {"UserUnLockFoodId", std::string("1,5,10,3")}});
  // Taken before either copy opens the store and compared again after Stop, so a write made while
  // closing is caught as well.
  const auto before = test::ReadRawRows(StoreFile());
  test::OtherCopy first(dataDir);
  // Without the other copy really holding the folder, the launch below would be an ordinary one
  // and prove nothing.
  ASSERT_TRUE(first.holding());
  Launch();
  Frames(120);
  EXPECT_EQ(bag().Gold(), 13545);
  EXPECT_EQ(bag().UserUnlockFoodIds(), (std::vector<int32_t>{1, 5, 10, 3}));
  EXPECT_EQ(PopupText(), LanguageComponent::GetMultilingual(SaveTroubleNotice::kAlreadyRunningText));
  // The comparison above uses the same lookup on both sides and would pass even if the lookup gave
  // a wrong text, so the actual words are checked too.
  EXPECT_NE(PopupText().find("already running"), std::string::npos) << PopupText();
  // In a normal game this reaches the store at once; here it may change memory only.
  bag().AddGold(100);
  Stop();
  EXPECT_EQ(test::ReadRawRows(StoreFile()), before);
}

TEST_F(SaveTroubleTest, AReadOnlyFolderLoadsTheProgressTellsThePlayerAndSavesOnceWritable) {
  test::ScratchMount disk("1m");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
  // Must be set before SeedStore, so that the store is created on the scratch disk.
  dataDir = disk.dir();
  SeedStore({{"UserCurrency", 13545LL}, {"UserUnLockFoodId", std::string("1,5,10")}});
  // Switched only after seeding, which itself needs to write.
  ASSERT_TRUE(disk.SetReadOnly(true));
  Launch();
  Frames(120);
  EXPECT_EQ(bag().Gold(), 13545) << "never a silent start on defaults";
  EXPECT_EQ(PopupText(), LanguageComponent::GetMultilingual(SaveTroubleNotice::kCannotSaveText));
  bag().AddGold(55);

  ASSERT_TRUE(disk.SetReadOnly(false));
  // The game waits this interval between attempts to write. The sleep outlasts it by 100 ms, and
  // the frames after it give the game the chance to try again.
  std::this_thread::sleep_for(Prefs::kDefaultRetryInterval + std::chrono::milliseconds(100));
  Frames(2);
  // 13545 loaded plus the 55 added while the folder was read-only.
  EXPECT_EQ(Committed("UserCurrency"), "13600") << "the gold earned meanwhile reached the file";
  // A store that cannot be written is not a damaged one, so it must not be set aside as such.
  EXPECT_TRUE(FilesNamed(dataDir, ".damaged-").empty());
  // Closes the game while the disk still exists: the local mount is destroyed at the end of this
  // body, before TearDown runs.
  Stop();
}

TEST_F(SaveTroubleTest, ADiskThatFillsDuringPlayIsToldAndTheGoldSavedOnceThereIsRoom) {
  test::ScratchMount disk("512k");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
  dataDir = disk.dir();
  SeedStore({{"UserCurrency", 500LL}});
  Launch();
  Frames(120);
  // The starting point: the message checked later can then come only from the disk filling up.
  EXPECT_EQ(PopupText(), "") << "saving works: no word";
  disk.Fill();
  bag().AddGold(25);
  Frames(30);
  EXPECT_EQ(PopupText(), LanguageComponent::GetMultilingual(SaveTroubleNotice::kCannotSaveText));
  // The failed write leaves the old row whole; the 25 gold exist only in memory until there is
  // room.
  EXPECT_EQ(Committed("UserCurrency"), "500");
  disk.Unfill();
  Frames(2);
  EXPECT_EQ(Committed("UserCurrency"), "525");
  EXPECT_TRUE(FilesNamed(dataDir, ".damaged-").empty());
  Stop();
}

TEST_F(SaveTroubleTest, AnUnreadableValueIsKeptInACopyBeforeItIsWrittenOver) {
  // Semicolons do not separate ids, so no part is usable and the list falls back to its default,
  // which start-up then writes over this row.
  SeedStore({{"UserUnLockFoodId", std::string("1;2;3")}, {"UserCurrency", 200LL}});
  test::LogCapture log;
  Launch();
  Frames(2);
  EXPECT_EQ(Committed("UserUnLockFoodId"), "1,5,10");
  std::vector<std::string> copies = FilesNamed(dataDir, ".unreadable-");
  // Exactly one copy, and a stop here otherwise, because the copy is opened by index below.
  ASSERT_EQ(copies.size(), 1u);
  std::string kept;
  for (auto& row : test::ReadRawRows(copies[0]))
    if (row.key == "UserUnLockFoodId") kept = row.text;
  EXPECT_EQ(kept, "1;2;3");
  EXPECT_TRUE(log.Contains(copies[0])) << "the log says where the copy is";
  Stop();
  // The second launch reads the list written by the first, so the number of copies must not grow.
  Launch();
  Frames(2);
  EXPECT_EQ(FilesNamed(dataDir, ".unreadable-").size(), 1u) << "a store read fine makes no copy";
}

TEST_F(SaveTroubleTest, AValueLongerThanTheGameWritesIsDamageNamedOnce) {
  struct Case {
    const char* name;
    std::string unlocked;
    const char* logged;  // a piece of the one line that names the damage
  };
  // 1 << 20 is 1048576 characters. The first two rows are refused for their length, while the last
  // is short and repeats one bad part five times, which the log must fold into a single count.
  const Case cases[] = {
      {"a megabyte of commas", std::string(1 << 20, ','), "过长"},
      {"a megabyte of one id", "1" + std::string(1 << 20, '0'), "过长"},
      {"one bad part many times", "1,x,x,x,x,x", "(5 times)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes the previous row's game before the folder changes. It also runs in the first round,
    // when nothing has been launched yet.
    Stop();
    // A new folder for each row, so that no store or copy is carried over.
    dataDir = test::TempDir("long-value");
    SeedStore({{"UserUnLockFoodId", c.unlocked}, {"UserCurrency", 70LL}});
    test::LogCapture log;
    Launch();
    Frames(2);
    // The rows agree because the long values fall back to dish 1 and the short one keeps its good
    // 1; the bonus dishes follow in both cases.
    EXPECT_EQ(bag().UserUnlockFoodIds(), (std::vector<int32_t>{1, 5, 10}));
    EXPECT_EQ(bag().Gold(), 70);
    int lines = 0;
    // Adds one for each line that names the list by either name; a line holding both still counts
    // once.
    for (const std::string& line : log.lines()) lines += line.find("已解锁菜品存档") != std::string::npos ||
                                                         line.find("UserUnLockFoodId") != std::string::npos;
    EXPECT_LE(lines, 2) << "one line for the damage, not one per part";
    EXPECT_TRUE(log.Contains(c.logged));
    // Keeps the damaged value itself from being poured into the log.
    for (const std::string& line : log.lines()) EXPECT_LT(line.size(), 400u);
  }
}

}  // namespace
}  // namespace lp
