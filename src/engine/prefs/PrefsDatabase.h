#pragma once
// The SQLite side of the settings store: one connection to one file holding the
// single table prefs(key TEXT PRIMARY KEY, value NOT NULL). Knows nothing of
// buffering; Prefs decides what to write and when.
//
// Journaling: WAL with synchronous=NORMAL. A commit appends its pages to the
// "-wal" file and marks the last one as a commit frame; a reader ignores frames
// past the last valid commit frame, so a process killed at any moment (SIGKILL,
// crash) leaves every finished commit readable and no half of an unfinished one.
// NORMAL skips the fsync per commit (it syncs at checkpoints), which keeps a
// Save() cheap enough for the main thread; the cost is that a power cut may lose
// the newest commits, never the file's consistency. If the file system refuses
// WAL, the store falls back to the rollback journal with synchronous=FULL.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lp {

// One change of a batch; value == nullptr deletes the key.
struct PrefsWrite {
  const std::string* key = nullptr;
  const PrefValue* value = nullptr;
};

struct PrefsOpenResult {
  enum class Outcome {
    Ok,
    Damaged,  // not a database, corrupt pages, or a schema that is not ours: move it aside
    Failed,   // cannot be used now (full disk, I/O error, permission, locked, read-only...): leave it alone
  };
  Outcome outcome = Outcome::Failed;
  std::string reason;  // empty when Ok
};

class PrefsDatabase {
 public:
  PrefsDatabase() = default;
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Opens or creates the file, checks it (quick_check, schema), switches to
  // WAL and prepares the statements. On anything but Ok the connection is closed.
  PrefsOpenResult Open(const std::string& path);
  // Opens an existing file for reading only (checked like Open), for a store
  // that cannot be written now: a read-only file or folder, a full disk. Writes
  // fail until the next Open().
  PrefsOpenResult OpenForReading(const std::string& path);
  void Close();
  bool isOpen() const { return db_ != nullptr; }
  bool readOnly() const { return readOnly_; }

  // Writes a consistent copy of the committed store to `path` (a new file).
  bool CopyTo(const std::string& path, std::string& error);

  // Every row of the table. False with `error` set when the table cannot be read.
  bool LoadAll(std::vector<std::pair<std::string, PrefValue>>& rows, std::string& error);

  // Applies the writes, after deleting every row when clearFirst, in one
  // transaction. On failure the transaction is rolled back (nothing of the batch
  // is written) and `error` says why.
  bool WriteBatch(bool clearFirst, std::span<const PrefsWrite> writes, std::string& error);

 private:
  PrefsOpenResult Configure();
  PrefsOpenResult CheckReadable();
  bool Prepare(sqlite3_stmt*& stmt, const char* sql);
  bool Step(sqlite3_stmt* stmt, std::string& error);
  bool StepWrite(const PrefsWrite& write, std::string& error);
  bool Fail(std::string& error);
  void FinalizeStatements();

  sqlite3* db_ = nullptr;
  bool readOnly_ = false;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* deleteOne_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace lp
