// Passing trouble with the store: a full disk, a read-only folder or file, a
// file that cannot be read, another process on the same folder. None of them
// may move the file aside or write over it; the progress is loaded where it can
// be read, and saving resumes once writing works again.
#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "RawStore.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "support/OtherCopy.h"
#include "support/ScratchMount.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

namespace fs = std::filesystem;
using test::RawRow;
using test::ReadRawRows;
using test::ScratchMount;

constexpr uid_t kNobody = 65534;

std::string StoreFile(const std::string& dir) { return dir + "/" + Prefs::kFileName; }

std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Files beside the store that only trouble should never make: moved-aside or copied stores.
std::vector<std::string> AsideFiles(const std::string& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".damaged-") != std::string::npos || name.find(".unreadable-") != std::string::npos)
      found.push_back(name);
  }
  return found;
}

void SeedProgress(const std::string& dir) {
  Prefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  prefs.SetInt("UserCurrency", 13545);
  prefs.SetString("UserUnLockFoodId", "1,2,3");
  ASSERT_TRUE(prefs.Save());
}

const std::vector<RawRow> kSeeded = {{"UserCurrency", "integer", "13545"}, {"UserUnLockFoodId", "text", "1,2,3"}};

// Root reads and writes whatever the permission bits say, so the checks run
// in a child that gives root up (as "nobody", owning `dir`); without root they
// run here.
void AsUnprivileged(const std::string& dir, const std::function<void()>& body) {
  if (geteuid() != 0) {
    body();
    return;
  }
  for (const auto& entry : fs::recursive_directory_iterator(dir)) ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(70);
    body();
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged checks failed (their messages are above)";
}

TEST(PrefsTrouble, AFullDiskAtStartKeepsTheFileAndSavesOnceThereIsRoomAgain) {
  ScratchMount disk("256k");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  const std::string dir = disk.dir();
  SeedProgress(dir);
  if (HasFatalFailure()) return;
  const std::string before = ReadBytes(StoreFile(dir));
  disk.Fill();

  Prefs prefs;
  prefs.SetRetryInterval(std::chrono::milliseconds(0));
  EXPECT_FALSE(prefs.Open(dir));
  EXPECT_TRUE(prefs.attached());
  EXPECT_EQ(prefs.trouble(), PrefsTrouble::CannotWrite);
  EXPECT_EQ(prefs.GetInt("UserCurrency"), 13545) << "the progress is loaded, not replaced by defaults";
  EXPECT_EQ(prefs.GetString("UserUnLockFoodId"), "1,2,3");
  EXPECT_TRUE(AsideFiles(dir).empty());
  prefs.SetInt("UserCurrency", 13600);
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(ReadBytes(StoreFile(dir)), before) << "the file is never written over while the disk is full";

  disk.Unfill();
  EXPECT_TRUE(prefs.Save()) << "saving resumes once there is room";
  EXPECT_EQ(prefs.trouble(), PrefsTrouble::None);
  prefs.Close();
  EXPECT_EQ(ReadRawRows(StoreFile(dir)),
            (std::vector<RawRow>{{"UserCurrency", "integer", "13600"}, {"UserUnLockFoodId", "text", "1,2,3"}}));
  EXPECT_TRUE(AsideFiles(dir).empty());
}

TEST(PrefsTrouble, AReadOnlyFolderLoadsTheProgressAndSavesWhenWritableAgain) {
  ScratchMount disk("1m");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  const std::string dir = disk.dir();
  SeedProgress(dir);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(disk.SetReadOnly(true));

  Prefs prefs;
  prefs.SetRetryInterval(std::chrono::milliseconds(0));
  EXPECT_FALSE(prefs.Open(dir));
  EXPECT_EQ(prefs.trouble(), PrefsTrouble::CannotWrite);
  EXPECT_EQ(prefs.GetInt("UserCurrency"), 13545);
  prefs.SetInt("Guide", 4);
  EXPECT_FALSE(prefs.Save());

  ASSERT_TRUE(disk.SetReadOnly(false));
  EXPECT_TRUE(prefs.Save());
  prefs.Close();
  EXPECT_EQ(ReadRawRows(StoreFile(dir)), (std::vector<RawRow>{{"Guide", "integer", "4"},
                                                              {"UserCurrency", "integer", "13545"},
                                                              {"UserUnLockFoodId", "text", "1,2,3"}}));
  EXPECT_TRUE(AsideFiles(dir).empty());
}

TEST(PrefsTrouble, AStoreThatCannotBeReadIsLeftAloneForTheWholeRun) {
  const std::string dir = test::TempDir("prefs-unreadable");
  SeedProgress(dir);
  if (HasFatalFailure()) return;
  const std::string before = ReadBytes(StoreFile(dir));
  fs::permissions(StoreFile(dir), fs::perms::none);
  AsUnprivileged(dir, [&] {
    Prefs prefs;
    prefs.SetRetryInterval(std::chrono::milliseconds(0));
    EXPECT_FALSE(prefs.Open(dir));
    EXPECT_EQ(prefs.trouble(), PrefsTrouble::Unreadable);
    prefs.SetInt("UserCurrency", 40);
    EXPECT_FALSE(prefs.Save());
    // Even once it could be written, this run's values ignored the file.
    fs::permissions(StoreFile(dir), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(prefs.Save());
    prefs.Close();
    EXPECT_TRUE(AsideFiles(dir).empty());
  });
  EXPECT_EQ(ReadBytes(StoreFile(dir)), before);
}

// A read-only store file, and a "-shm" left read-only by a killed run of
// another user: the progress loads and the store says it cannot write.
TEST(PrefsTrouble, AReadOnlyFileOrLeftoverShmLoadsAndSaysItCannotWrite) {
  struct Case {
    const char* name;
    const char* readOnlyFile;
  };
  for (const Case& c : {Case{"read-only store", ""}, Case{"read-only -shm", "-shm"}}) {
    SCOPED_TRACE(c.name);
    const std::string dir = test::TempDir("prefs-readonly");
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {  // saves and dies without closing, leaving "-wal" and "-shm"
      Prefs prefs;
      if (!prefs.Open(dir)) _exit(3);
      prefs.SetInt("UserCurrency", 13545);
      if (!prefs.Save()) _exit(4);
      raise(SIGKILL);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    ASSERT_TRUE(fs::exists(StoreFile(dir) + "-shm"));
    fs::permissions(StoreFile(dir) + c.readOnlyFile, fs::perms::owner_read | fs::perms::group_read);
    AsUnprivileged(dir, [&] {
      Prefs prefs;
      prefs.Open(dir);
      EXPECT_EQ(prefs.GetInt("UserCurrency"), 13545);
      prefs.SetInt("UserCurrency", 13600);
      EXPECT_FALSE(prefs.Save());
      EXPECT_EQ(prefs.trouble(), PrefsTrouble::CannotWrite) << "never a silent \"loads but never saves\"";
      EXPECT_TRUE(AsideFiles(dir).empty());
    });
  }
}

TEST(PrefsTrouble, ASecondProcessOnTheSameFolderReadsButNeverWrites) {
  const std::string dir = test::TempDir("prefs-two");
  SeedProgress(dir);
  if (HasFatalFailure()) return;
  auto first = std::make_unique<test::OtherCopy>(dir);
  ASSERT_TRUE(first->holding());
  {
    test::LogCapture log;
    Prefs second;
    second.SetRetryInterval(std::chrono::milliseconds(0));
    EXPECT_FALSE(second.Open(dir));
    EXPECT_EQ(second.trouble(), PrefsTrouble::InUse);
    EXPECT_TRUE(log.Contains("in use by another copy"));
    EXPECT_EQ(second.GetInt("UserCurrency"), 13545);
    second.SetInt("UserCurrency", 1);
    EXPECT_FALSE(second.Save());
  }
  EXPECT_EQ(ReadRawRows(StoreFile(dir)), kSeeded) << "the second copy wrote nothing, not even at close";
  first.reset();

  Prefs later;
  EXPECT_TRUE(later.Open(dir)) << "the lock went with the process";
  EXPECT_EQ(later.trouble(), PrefsTrouble::None);
}

TEST(PrefsTrouble, AnUnreadableValueIsCopiedAsideOnceBeforeItIsWrittenOver) {
  const std::string dir = test::TempDir("prefs-keep");
  SeedProgress(dir);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(test::ExecRaw(StoreFile(dir), "UPDATE prefs SET value = 'lots' WHERE key = 'UserCurrency'"));
  test::LogCapture log;
  Prefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  EXPECT_EQ(prefs.GetInt("UserCurrency", 0), 0);
  prefs.SetInt("Guide", 2);
  ASSERT_TRUE(prefs.Save());
  EXPECT_TRUE(AsideFiles(dir).empty()) << "no copy while the unreadable value is untouched";

  prefs.KeepCopyBeforeOverwrite("UserUnLockFoodId");
  prefs.SetInt("UserCurrency", 25);
  ASSERT_TRUE(prefs.Save());
  std::vector<std::string> copies = AsideFiles(dir);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].rfind("prefs.sqlite3.unreadable-", 0), 0u) << copies[0];
  EXPECT_EQ(ReadRawRows(dir + "/" + copies[0]), (std::vector<RawRow>{{"Guide", "integer", "2"},
                                                                     {"UserCurrency", "text", "lots"},
                                                                     {"UserUnLockFoodId", "text", "1,2,3"}}));
  EXPECT_TRUE(log.Contains(copies[0]));

  prefs.SetString("UserUnLockFoodId", "1");
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(AsideFiles(dir).size(), 1u) << "one copy holds every unreadable value";
  prefs.Close();
  Prefs next;
  ASSERT_TRUE(next.Open(dir));
  next.SetInt("UserCurrency", 30);
  ASSERT_TRUE(next.Save());
  EXPECT_EQ(AsideFiles(dir).size(), 1u) << "a value read fine is written over without a copy";
}

}  // namespace
}  // namespace lp

namespace lp {
namespace {

TEST(PrefsTrouble, TwoSpellingsOfOneFolderInOneProcessShareTheStore) {
  const std::string dir = test::TempDir("prefs-spelling");
  SeedProgress(dir);
  if (HasFatalFailure()) return;
  Prefs game;
  ASSERT_TRUE(game.Open(dir));
  Prefs tool;
  EXPECT_TRUE(tool.Open(dir + "/./"));
  EXPECT_EQ(tool.trouble(), PrefsTrouble::None) << "only another process is refused";
}

}  // namespace
}  // namespace lp
