/*
 * Drives a Prefs store through its public calls and compares its answers in memory with what a
 * second SQLite connection reads from the file. The usual path is a temporary folder, Open, then
 * SetInt, SetString or Delete calls that stay pending until Save, CommitIfDirty, Close or the
 * destructor moves them to disk. ReadRawRows and ExecRaw open and close their own connection per
 * call, so they see committed rows and can plant values of other types. The later tests turn to
 * awkward starts and failures: a locked file, a missing folder, an empty file, a folder that
 * cannot be made, and writes made before Open.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "RawStore.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

using test::ExecRaw;
using test::RawRow;
using test::ReadRawRows;

std::string StoreFile(const std::string& dir) { return dir + "/" + Prefs::kFileName; }

struct IntCase {
  std::string key;
  std::int64_t value;
};
struct TextCase {
  std::string key;
  std::string value;
};

// Keys must stay unique across both tables, since the round trip test expects one row per entry: 8
// integers and 8 texts make 16 rows. The limits of 32 and 64 bits would reveal a value narrowed on
// its way through the file.
const std::vector<IntCase> kIntCases = {
    {"UserCurrency", 0},
    {"CookFoodCount", 1},
    {"negative", -1},
    {"int32 max", std::numeric_limits<std::int32_t>::max()},
    {"int32 min", std::numeric_limits<std::int32_t>::min()},
    {"int64 max", std::numeric_limits<std::int64_t>::max()},
    {"int64 min", std::numeric_limits<std::int64_t>::min()},
    {"unix ms", 1'798'012'800'123},
};
// Text that is easily damaged: an empty string that must stay distinct from an absent key, quotes
// that would end an SQL literal, UTF-8 in key and value, and a NUL in the middle. The NUL case
// passes its length, 3, because a string built from the literal alone would stop after "a".
const std::vector<TextCase> kTextCases = {
    {"UserLastSignTimerStamp", ""},
    {"UserUnLockFoodId", "1,3,7"},
    {"UserFoodDataBag", "0&3,1&0,2&7"},
    {"9", "9,2,6,False,0"},
    {"chinese", "当前的语言版本是中文:   True"},
    {"中文键", "玩家新手引导存档"},
    {"it's a key", "'); DROP TABLE prefs; -- \"quoted\""},
    {"embedded nul", std::string("a\0b", 3)},
};

void WriteAll(Prefs& prefs) {
  for (const auto& c : kIntCases) prefs.SetInt(c.key, c.value);
  for (const auto& c : kTextCases) prefs.SetString(c.key, c.value);
}

// The fallbacks 777 and "absent" occur in neither table, so a lost key shows as a mismatch. With a
// fallback of 0, a missing UserCurrency would look correct.
void ExpectAll(const Prefs& prefs) {
  for (const auto& c : kIntCases) EXPECT_EQ(prefs.GetInt(c.key, 777), c.value) << c.key;
  for (const auto& c : kTextCases) EXPECT_EQ(prefs.GetString(c.key, "absent"), c.value) << c.key;
}

TEST(PrefsTest, ValuesRoundTripAcrossReopenWithTheirSqliteTypes) {
  const std::string dir = test::TempDir("prefs-roundtrip");
  {
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(dir));
    WriteAll(prefs);
    ASSERT_TRUE(prefs.Save());
    // Checked while the first store is still alive, which tells a fault in its own answers apart
    // from one in reading the file back.
    ExpectAll(prefs);
  }
  Prefs reopened;
  ASSERT_TRUE(reopened.Open(dir));
  ExpectAll(reopened);

  std::vector<RawRow> rows = ReadRawRows(StoreFile(dir));
  // A row with an unknown key would pass the loop below as long as it is text, so the exact count
  // is what rules out extras.
  ASSERT_EQ(rows.size(), kIntCases.size() + kTextCases.size());
  for (const auto& row : rows) {
    bool isInt = false;
    for (const auto& c : kIntCases) {
      if (c.key != row.key) continue;
      isInt = true;
      EXPECT_EQ(row.type, "integer") << row.key;
      // The raw text is the stored integer cast to TEXT, so "negative" must come back as "-1".
      EXPECT_EQ(row.text, std::to_string(c.value)) << row.key;
    }
    if (!isInt) {
      EXPECT_EQ(row.type, "text") << row.key;
    }
  }
}

TEST(PrefsTest, TheTableHasExactlyTheDocumentedShape) {
  const std::string dir = test::TempDir("prefs-schema");
  {
    // No write and no Save: opening alone has to leave the table in the file.
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(dir));
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(StoreFile(dir).c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT group_concat(name || ':' || type, ';') FROM sqlite_schema", -1, &stmt,
                               nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  // Joining the schema into one string also rules out further tables and indexes. The second name
  // is the one SQLite gives an index it makes by itself for a PRIMARY KEY or UNIQUE constraint.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "prefs:table;sqlite_autoindex_prefs_1:index");
  // The column text belongs to the statement, so it is compared before this call. The statement
  // must go before the connection, because sqlite3_close refuses while one is still open.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  // The NOT NULL on value is enforced by the file, not only by our code.
  EXPECT_FALSE(ExecRaw(StoreFile(dir), "INSERT INTO prefs(key, value) VALUES('k', NULL)"));
}

TEST(PrefsTest, WritesAreReadableAtOnceButReachTheFileOnlyAtSave) {
  const std::string dir = test::TempDir("prefs-buffer");
  Prefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  prefs.SetInt("UserCurrency", 120);
  prefs.SetString("UserUnLockFoodId", "1,2");
  EXPECT_EQ(prefs.GetInt("UserCurrency"), 120);
  EXPECT_EQ(prefs.GetString("UserUnLockFoodId"), "1,2");
  EXPECT_TRUE(prefs.dirty());
  EXPECT_EQ(prefs.pendingCount(), 2u);

  EXPECT_TRUE(ReadRawRows(StoreFile(dir)).empty()) << "another connection must not see unsaved writes";
  {
    // A second store in the same process must not see the pending keys either, so the buffer
    // belongs to the object.
    Prefs other;
    ASSERT_TRUE(other.Open(dir));
    EXPECT_FALSE(other.HasKey("UserCurrency"));
    EXPECT_FALSE(other.HasKey("UserUnLockFoodId"));
  }

  ASSERT_TRUE(prefs.Save());
  EXPECT_FALSE(prefs.dirty());
  // ReadRawRows sorts by key, so the expected rows have to be listed in that order.
  std::vector<RawRow> expected = {{"UserCurrency", "integer", "120"}, {"UserUnLockFoodId", "text", "1,2"}};
  EXPECT_EQ(ReadRawRows(StoreFile(dir)), expected);

  prefs.SetInt("UserCurrency", 121);  // overwrite, pending again
  EXPECT_EQ(prefs.GetInt("UserCurrency"), 121);
  EXPECT_EQ(ReadRawRows(StoreFile(dir)), expected);
  EXPECT_TRUE(prefs.CommitIfDirty());
  expected[0].text = "121";
  EXPECT_EQ(ReadRawRows(StoreFile(dir)), expected);
}

TEST(PrefsTest, CommitIfDirtyWithNothingPendingWritesNothing) {
  const std::string dir = test::TempDir("prefs-idle");
  Prefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  prefs.SetInt("Guide", 3);
  ASSERT_TRUE(prefs.Save());
  // Another writer changes the row; an idle end of frame must not write it back.
  ASSERT_TRUE(ExecRaw(StoreFile(dir), "UPDATE prefs SET value = 9 WHERE key = 'Guide'"));
  // Having nothing to do counts as success. This store last saved 3, so a write-back would turn
  // the 9 below into 3.
  EXPECT_TRUE(prefs.CommitIfDirty());
  EXPECT_EQ(ReadRawRows(StoreFile(dir)), (std::vector<RawRow>{{"Guide", "integer", "9"}}));
}

enum class Ending { Close, Destructor };

class PrefsEndingTest : public testing::TestWithParam<Ending> {};

TEST_P(PrefsEndingTest, ACleanEndCommitsPendingWrites) {
  const std::string dir = test::TempDir("prefs-ending");
  {
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(dir));
    prefs.SetInt("Open_Voice", 0);
    prefs.SetString("UserFoodDataBag", "0&3,1&0,2&0");
    // For Ending::Destructor this branch is skipped and the end of the block does the commit, so
    // both variants meet the same checks on the reopened store.
    if (GetParam() == Ending::Close) {
      prefs.Close();
      EXPECT_FALSE(prefs.isOpen());
      EXPECT_FALSE(prefs.HasKey("Open_Voice")) << "a closed store forgets its values";
      prefs.Close();  // twice is harmless
    }
  }
  Prefs reopened;
  ASSERT_TRUE(reopened.Open(dir));
  EXPECT_EQ(reopened.GetInt("Open_Voice", 1), 0);
  EXPECT_EQ(reopened.GetString("UserFoodDataBag"), "0&3,1&0,2&0");
}

INSTANTIATE_TEST_SUITE_P(Endings, PrefsEndingTest, testing::Values(Ending::Close, Ending::Destructor));

TEST(PrefsTest, DeletesAreBufferedAndCommittedLikeWrites) {
  const std::string dir = test::TempDir("prefs-delete");
  Prefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 2);
  prefs.SetString("c", "three");
  ASSERT_TRUE(prefs.Save());

  prefs.DeleteKey("a");
  prefs.DeleteKey("never there");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("a", -5), -5);
  EXPECT_EQ(prefs.pendingCount(), 1u) << "deleting an absent key is not a change";
  // The file still holds a, b and c, because the delete waits for the Save.
  EXPECT_EQ(ReadRawRows(StoreFile(dir)).size(), 3u);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(ReadRawRows(StoreFile(dir)),
            (std::vector<RawRow>{{"b", "integer", "2"}, {"c", "text", "three"}}));

  // Delete then write again before saving: the write wins.
  prefs.DeleteKey("b");
  prefs.SetInt("b", 20);
  ASSERT_TRUE(prefs.Save());
  // b sorts before c, so [0] is the rewritten row. Had the delete won, c would stand there
  // instead.
  EXPECT_EQ(ReadRawRows(StoreFile(dir))[0], (RawRow{"b", "integer", "20"}));

  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("c"));
  EXPECT_TRUE(prefs.dirty());
  // Set between DeleteAll and Save: the commit has to clear the old rows before it inserts this
  // one, or the new key would be lost along with b and c.
  prefs.SetInt("after", 7);
  EXPECT_EQ(ReadRawRows(StoreFile(dir)).size(), 2u);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(ReadRawRows(StoreFile(dir)), (std::vector<RawRow>{{"after", "integer", "7"}}));

  Prefs reopened;
  ASSERT_TRUE(reopened.Open(dir));
  EXPECT_FALSE(reopened.HasKey("c"));
  EXPECT_EQ(reopened.GetInt("after"), 7);
}

TEST(PrefsTest, DeleteAllIsCommittedByTheDestructor) {
  const std::string dir = test::TempDir("prefs-deleteall");
  {
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(dir));
    prefs.SetInt("x", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.DeleteAll();
    // The clearing is still pending here, so the row written as x remains until the block ends.
    EXPECT_EQ(ReadRawRows(StoreFile(dir)).size(), 1u);
  }
  EXPECT_TRUE(ReadRawRows(StoreFile(dir)).empty());
}

// Reading a key as the other kind answers the default and warns once per key,
// except canonical decimal text, which reads as its integer.
struct MismatchCase {
  std::string stored;  // SQL literal written by another connection
  bool readsAsInt;
  // Compared when readsAsInt is true; otherwise the test expects its fallback, 31337.
  std::int64_t intValue;
};

TEST(PrefsTest, ReadingTheOtherKindAnswersTheDefaultAndWarnsOnce) {
  // Text is accepted when it is exactly what printing the integer would give. So '-42' reads as
  // -42, while '042' would print as 42 and '-0' as 0, and both are refused. 9223372036854775807 is
  // the largest value that fits in 64 bits; the twenty nines do not.
  const std::vector<MismatchCase> cases = {
      {"'-42'", true, -42},
      {"'0'", true, 0},
      {"'1700000000'", true, 1700000000},
      {"'9223372036854775807'", true, std::numeric_limits<std::int64_t>::max()},
      {"'+42'", false, 0},
      {"' 42'", false, 0},
      {"'42 '", false, 0},
      {"'042'", false, 0},
      {"'-0'", false, 0},
      {"'4.0'", false, 0},
      {"'0x10'", false, 0},
      {"''", false, 0},
      {"'99999999999999999999'", false, 0},
      {"'abc'", false, 0},
      {"1.5", false, 0},     // a REAL left by another writer
      {"x'00ff'", false, 0}, // a BLOB
  };
  const std::string dir = test::TempDir("prefs-mismatch");
  {
    // Opened and closed first so that the table exists; the raw inserts below would fail without
    // it.
    Prefs create;
    ASSERT_TRUE(create.Open(dir));
  }
  for (std::size_t i = 0; i < cases.size(); ++i)
    ASSERT_TRUE(ExecRaw(StoreFile(dir), "INSERT INTO prefs VALUES('k" + std::to_string(i) + "', " + cases[i].stored + ")"));

  Prefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].stored);
    const std::string key = "k" + std::to_string(i);
    // A new capture per case keeps the counts apart: the two reads below may give one warning
    // between them, or none when the text is accepted.
    test::LogCapture log;
    // A value of the wrong kind is still present, so HasKey says yes even where GetInt falls back.
    EXPECT_TRUE(prefs.HasKey(key));
    const std::int64_t want = cases[i].readsAsInt ? cases[i].intValue : 31337;
    EXPECT_EQ(prefs.GetInt(key, 31337), want);
    EXPECT_EQ(prefs.GetInt(key, 31337), want);
    EXPECT_EQ(log.lines().size(), cases[i].readsAsInt ? 0u : 1u);
    if (!cases[i].readsAsInt) {
      // The quotes matter, since a bare k1 would also match inside k10.
      EXPECT_TRUE(log.Contains("\"" + key + "\""));
    }
  }

  // An integer never reads as text.
  prefs.SetInt("Guide", 5);
  test::LogCapture log;
  EXPECT_EQ(prefs.GetString("Guide", "dflt"), "dflt");
  EXPECT_EQ(prefs.GetString("Guide", "dflt"), "dflt");
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("\"Guide\""));

  // A foreign value is replaced by an ordinary write.
  prefs.SetInt("k14", 2);
  ASSERT_TRUE(prefs.Save());
  // k14 is the case at index 14, planted as the REAL 1.5. The flag stays false if the row is gone
  // or keeps its old type or value.
  bool found = false;
  for (const auto& row : ReadRawRows(StoreFile(dir)))
    if (row.key == "k14") found = (row == RawRow{"k14", "integer", "2"});
  EXPECT_TRUE(found);
}

TEST(PrefsTest, AFailedSaveKeepsEveryWritePendingForTheNextTry) {
  const std::string dir = test::TempDir("prefs-busy");
  Prefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  prefs.SetInt("kept", 1);
  ASSERT_TRUE(prefs.Save());

  // Another connection holds the write lock: our commit cannot happen.
  sqlite3* blocker = nullptr;
  ASSERT_EQ(sqlite3_open(StoreFile(dir).c_str(), &blocker), SQLITE_OK);
  // BEGIN EXCLUSIVE takes the lock at once, without waiting for a first write, so it is held
  // before Prefs tries to save.
  ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  prefs.SetInt("UserCurrency", 50);
  // One write and one delete are pending, so the final check can show that the retry carries both.
  prefs.DeleteKey("kept");
  {
    test::LogCapture log;
    EXPECT_FALSE(prefs.Save());
    EXPECT_FALSE(prefs.CommitIfDirty());
    EXPECT_EQ(log.lines().size(), 1u) << "a failing save is reported once, not every frame";
  }
  EXPECT_TRUE(prefs.dirty());
  EXPECT_EQ(prefs.GetInt("UserCurrency"), 50);

  // The blocking transaction wrote nothing, so ending it releases the lock and changes no row.
  ASSERT_EQ(sqlite3_exec(blocker, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(blocker);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(ReadRawRows(StoreFile(dir)), (std::vector<RawRow>{{"UserCurrency", "integer", "50"}}));
}

TEST(PrefsTest, AMissingDataFolderIsCreated) {
  // Two levels are missing, so creating just the last folder would not be enough.
  const std::string dir = test::TempDir("prefs-mkdir") + "/files/deeper";
  Prefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  EXPECT_EQ(prefs.path(), StoreFile(dir));
  prefs.SetInt("Guide", 2);
  ASSERT_TRUE(prefs.Save());
  EXPECT_TRUE(std::filesystem::is_regular_file(StoreFile(dir)));
}

TEST(PrefsTest, AnEmptyFileIsAFreshStoreNotADamagedOne) {
  const std::string dir = test::TempDir("prefs-empty");
  // Leaves a file of zero bytes, which SQLite accepts as an empty database.
  std::ofstream(StoreFile(dir)).close();
  test::LogCapture log;
  Prefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  EXPECT_TRUE(log.lines().empty());
  prefs.SetInt("Guide", 1);
  EXPECT_TRUE(prefs.Save());
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

TEST(PrefsTest, AStoreThatCannotOpenStillWorksInMemoryAndNeverCrashes) {
  const std::string parent = test::TempDir("prefs-blocked");
  const std::string dir = parent + "/data";
  // A regular file holding the folder's own name keeps the folder from being created, whatever the
  // permissions.
  std::ofstream(dir) << "a file where the data folder should be";
  test::LogCapture log;
  Prefs prefs;
  EXPECT_FALSE(prefs.Open(dir));
  EXPECT_FALSE(prefs.isOpen());
  EXPECT_FALSE(log.lines().empty());
  prefs.SetInt("UserCurrency", 5);
  EXPECT_EQ(prefs.GetInt("UserCurrency"), 5);
  EXPECT_FALSE(prefs.Save());
  EXPECT_FALSE(prefs.CommitIfDirty());
  prefs.Close();
  EXPECT_FALSE(prefs.HasKey("UserCurrency"));
}

TEST(PrefsTest, WritesMadeBeforeOpenWinOverTheFile) {
  const std::string dir = test::TempDir("prefs-early");
  {
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(dir));
    prefs.SetInt("GameLaguageType", 0);
    prefs.SetInt("Guide", 4);
    prefs.SetInt("UserCurrency", 99);
  }
  Prefs prefs;
  // Changes made before Open are laid over what the file brings: 0 becomes 1, the stored Guide
  // stays hidden, and the untouched UserCurrency keeps 99. The delete must be remembered although
  // Guide is not known yet, unlike the delete of an absent key on an open store, which counts as
  // no change.
  prefs.SetInt("GameLaguageType", 1);
  prefs.DeleteKey("Guide");
  ASSERT_TRUE(prefs.Open(dir));
  EXPECT_EQ(prefs.GetInt("GameLaguageType"), 1);
  EXPECT_FALSE(prefs.HasKey("Guide"));
  EXPECT_EQ(prefs.GetInt("UserCurrency"), 99);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(ReadRawRows(StoreFile(dir)),
            (std::vector<RawRow>{{"GameLaguageType", "integer", "1"}, {"UserCurrency", "integer", "99"}}));
}

}  // namespace
}  // namespace lp
