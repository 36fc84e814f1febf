#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "RawStore.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

namespace fs = std::filesystem;
using test::ExecRaw;

std::string StoreFile(const std::string& dir) { return dir + "/" + Prefs::kFileName; }

std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Garbage(std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>((i * 7919 + 13) % 251));
  return bytes;
}

// "prefs.sqlite3.damaged-YYYYMMDD-HHMMSS", optionally "-N"; companions do not match.
bool IsDamagedName(const std::string& name) {
  const std::string prefix = "prefs.sqlite3.damaged-";
  if (name.rfind(prefix, 0) != 0) return false;
  const std::string rest = name.substr(prefix.size());
  if (rest.size() < 15 || rest[8] != '-') return false;
  for (std::size_t i = 0; i < 15; ++i)
    if (i != 8 && !std::isdigit(static_cast<unsigned char>(rest[i]))) return false;
  if (rest.size() == 15) return true;
  if (rest[15] != '-' || rest.size() == 16) return false;
  for (std::size_t i = 16; i < rest.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return false;
  return true;
}

// Moved-aside stores in `dir`.
std::vector<std::string> DamagedFiles(const std::string& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (IsDamagedName(entry.path().filename().string())) found.push_back(entry.path().string());
  return found;
}

// Log lines with their level, to tell the required warning from other lines.
struct LeveledLog {
  std::vector<std::pair<log::Level, std::string>> lines;
  LeveledLog() {
    log::SetSink([this](log::Level level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
  }
  ~LeveledLog() { log::SetSink(nullptr); }
  int WarningsNaming(const std::string& a, const std::string& b) const {
    int n = 0;
    for (const auto& [level, text] : lines)
      n += level == log::Level::Warn && text.find(a) != std::string::npos && text.find(b) != std::string::npos;
    return n;
  }
};

void MakeRealStoreThenBreakItsPages(const std::string& dir) {
  {
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(dir));
    for (int i = 0; i < 400; ++i) prefs.SetString("key" + std::to_string(i), std::string(40, 'v'));
    ASSERT_TRUE(prefs.Save());
  }  // closing checkpoints the WAL, so every row is in the main file
  std::string bytes = ReadBytes(StoreFile(dir));
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // Keep page 1 (header and schema) so the file still looks like SQLite.
  for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0x3f));
  WriteBytes(StoreFile(dir), bytes);
}

// A real store with one byte of its header changed.
std::function<void(const std::string&)> RealStoreWithHeaderByte(std::size_t at, char value) {
  return [at, value](const std::string& dir) {
    {
      Prefs prefs;
      ASSERT_TRUE(prefs.Open(dir));
      prefs.SetInt("UserCurrency", 13545);
      ASSERT_TRUE(prefs.Save());
    }
    std::string bytes = ReadBytes(StoreFile(dir));
    ASSERT_GT(bytes.size(), at);
    bytes[at] = value;
    WriteBytes(StoreFile(dir), bytes);
  };
}

struct DamageCase {
  const char* name;
  std::function<void(const std::string& dir)> make;
};

const std::vector<DamageCase> kDamageCases = {
    {"garbage bytes", [](const std::string& dir) { WriteBytes(StoreFile(dir), Garbage(5000)); }},
    {"garbage with companions",
     [](const std::string& dir) {
       WriteBytes(StoreFile(dir), Garbage(3000));
       WriteBytes(StoreFile(dir) + "-wal", Garbage(700));
       WriteBytes(StoreFile(dir) + "-journal", Garbage(300));
     }},
    {"text file", [](const std::string& dir) { WriteBytes(StoreFile(dir), "UserCurrency=120\nGuide=3\n"); }},
    {"another table",
     [](const std::string& dir) {
       ASSERT_TRUE(ExecRaw(StoreFile(dir), "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)"));
     }},
    {"prefs with other columns",
     [](const std::string& dir) {
       ASSERT_TRUE(ExecRaw(StoreFile(dir), "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT, extra INTEGER)"));
     }},
    {"prefs beside another table",
     [](const std::string& dir) {
       ASSERT_TRUE(ExecRaw(StoreFile(dir),
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value NOT NULL); CREATE TABLE extra(x)"));
     }},
    {"corrupt pages", MakeRealStoreThenBreakItsPages},
    {"unsupported schema format", RealStoreWithHeaderByte(47, '\xff')},
    {"unknown write version", RealStoreWithHeaderByte(18, '\xff')},
    {"unknown read version", RealStoreWithHeaderByte(19, '\x03')},
};

class PrefsDamagedTest : public testing::TestWithParam<DamageCase> {};

TEST_P(PrefsDamagedTest, IsMovedAsideKeptAndReplacedByAWorkingStore) {
  const std::string dir = test::TempDir("prefs-damaged");
  GetParam().make(dir);
  if (HasFatalFailure()) return;
  const std::string original = ReadBytes(StoreFile(dir));
  const bool hadWal = fs::exists(StoreFile(dir) + "-wal");
  const std::string originalWal = hadWal ? ReadBytes(StoreFile(dir) + "-wal") : "";

  std::string aside;
  {
    LeveledLog log;
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(dir));
    std::vector<std::string> moved = DamagedFiles(dir);
    ASSERT_EQ(moved.size(), 1u);
    aside = moved[0];
    EXPECT_EQ(log.WarningsNaming(StoreFile(dir), aside), 1);
    EXPECT_EQ(ReadBytes(aside), original) << "the damaged file is kept as it was";
    if (hadWal) {
      EXPECT_EQ(ReadBytes(aside + "-wal"), originalWal);
      EXPECT_TRUE(fs::exists(aside + "-journal"));
    }

    EXPECT_FALSE(prefs.HasKey("UserCurrency"));
    prefs.SetInt("UserCurrency", 42);
    prefs.SetString("UserUnLockFoodId", "1,2");
    ASSERT_TRUE(prefs.Save());
  }
  Prefs reopened;
  ASSERT_TRUE(reopened.Open(dir));
  EXPECT_EQ(reopened.GetInt("UserCurrency"), 42);
  EXPECT_EQ(reopened.GetString("UserUnLockFoodId"), "1,2");
  EXPECT_EQ(DamagedFiles(dir).size(), 1u) << "the fresh store is not mistaken for damage";
}

INSTANTIATE_TEST_SUITE_P(Damage, PrefsDamagedTest, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(PrefsDamagedTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
  const std::string dir = test::TempDir("prefs-damaged-twice");
  for (int round = 0; round < 3; ++round) {
    WriteBytes(StoreFile(dir), "damage number " + std::to_string(round) + Garbage(2000));
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(dir));
  }
  std::vector<std::string> moved = DamagedFiles(dir);
  ASSERT_EQ(moved.size(), 3u);
  std::vector<std::string> starts;
  for (const auto& file : moved) starts.push_back(ReadBytes(file).substr(0, 15));
  std::sort(starts.begin(), starts.end());
  EXPECT_EQ(starts, (std::vector<std::string>{"damage number 0", "damage number 1", "damage number 2"}));
}

}  // namespace
}  // namespace lp
