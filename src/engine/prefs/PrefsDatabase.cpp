#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>


namespace lp {
namespace {

using Outcome = PrefsOpenResult::Outcome;
using TextRows = std::vector<std::vector<std::string>>;

// How long a write waits for another connection's lock before failing. Only a
// second process (a tool, a test) ever holds one; the game has one connection.
constexpr int kBusyTimeoutMs = 250;
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value NOT NULL)";

PrefsOpenResult Ok() { return {Outcome::Ok, {}}; }
PrefsOpenResult Damaged(std::string reason) { return {Outcome::Damaged, std::move(reason)}; }
PrefsOpenResult Failed(std::string reason) { return {Outcome::Failed, std::move(reason)}; }

// Codes that mean "this file is not a store we can read": moving it aside loses
// nothing, since the file is kept. Everything else is a passing condition (a
// full disk, an I/O error, a denied permission, a lock, a read-only file or
// folder, memory shortage) and must never cost the player the store.
bool IsDamageCode(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return true;
    default:
      return false;
  }
}

PrefsOpenResult Classify(int rc, const std::string& what) {
  std::string reason = what + " (" + sqlite3_errstr(rc) + ")";
  return IsDamageCode(rc) ? Damaged(std::move(reason)) : Failed(std::move(reason));
}

// Reading the file's own header and schema: a plain SQLITE_ERROR there is the
// file's content talking ("unsupported file format" for a schema format this
// library does not know), not the machine.
PrefsOpenResult ClassifyContent(int rc, const std::string& what) {
  if ((rc & 0xff) == SQLITE_ERROR) return Damaged(what + " (" + sqlite3_errstr(rc) + ")");
  return Classify(rc, what);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Runs one statement and collects every row as text. Returns the SQLite code.
int QueryText(sqlite3* db, const char* sql, TextRows& rows) {
  rows.clear();
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    auto& row = rows.emplace_back();
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) row.push_back(ColumnText(stmt, c));
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

PrefsOpenResult QuickCheck(sqlite3* db) {
  TextRows rows;
  if (int rc = QueryText(db, "PRAGMA quick_check", rows); rc != SQLITE_OK)
    return ClassifyContent(rc, std::string("quick_check failed: ") + sqlite3_errmsg(db));
  if (rows.empty() || rows[0].empty() || rows[0][0] != "ok")
    return Damaged("quick_check: " + (rows.empty() || rows[0].empty() ? std::string("no answer") : rows[0][0]));
  return Ok();
}

// The prefs table as this store creates it, column by column: name, declared
// type, notnull, primary-key position (pragma table_info).
PrefsOpenResult CheckPrefsColumns(sqlite3* db) {
  const TextRows expected = {{"key", "TEXT", "0", "1"}, {"value", "", "1", "0"}};
  TextRows columns;
  if (int rc = QueryText(db, "SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info('prefs') ORDER BY cid",
                         columns);
      rc != SQLITE_OK)
    return ClassifyContent(rc, std::string("reading the prefs columns failed: ") + sqlite3_errmsg(db));
  if (columns != expected) return Damaged("the prefs table has other columns");
  return Ok();
}

// Only our table and the index SQLite makes for its primary key may exist. An
// empty database is fine: the table is created later.
PrefsOpenResult CheckSchema(sqlite3* db) {
  TextRows objects;
  if (int rc = QueryText(db, "SELECT type, name FROM sqlite_schema ORDER BY name", objects); rc != SQLITE_OK)
    return ClassifyContent(rc, std::string("reading the schema failed: ") + sqlite3_errmsg(db));
  bool hasPrefs = false;
  for (const auto& object : objects) {
    if (object[0] == "table" && object[1] == "prefs") hasPrefs = true;
    else if (!(object[0] == "index" && object[1] == "sqlite_autoindex_prefs_1"))
      return Damaged("unexpected " + object[0] + " \"" + object[1] + "\"");
  }
  return hasPrefs ? CheckPrefsColumns(db) : Ok();
}

// Looks at the first bytes before SQLite does: SQLite would treat a stray
// "-journal" or "-wal" beside a file that is not a database as its own and
// delete it while finding out, and those are worth keeping for inspection.
// Bytes 18 and 19 are the write and read format versions, 1 (rollback journal)
// or 2 (WAL); SQLite opens a file with a higher write version read-only, which
// would leave a damaged store looking like a locked one forever.
PrefsOpenResult CheckHeader(const std::string& path) {
  static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its NUL
  constexpr std::size_t kVersionsEnd = 20;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return Ok();
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failed(std::string("cannot read the file: ") + std::strerror(errno));
  char header[kVersionsEnd] = {};
  in.read(header, sizeof header);
  if (in.gcount() == 0) return Ok();  // an empty file is an empty database
  if (static_cast<std::size_t>(in.gcount()) < sizeof kMagic || std::memcmp(header, kMagic, sizeof kMagic) != 0)
    return Damaged("not an SQLite database");
  if (in.gcount() == kVersionsEnd)
    for (std::size_t at : {std::size_t{18}, std::size_t{19}})
      if (header[at] != 1 && header[at] != 2)
        return Damaged("unknown file format version " + std::to_string(static_cast<unsigned char>(header[at])));
  return Ok();
}

// An SQLite URI for `path`; '%', '?' and '#' would otherwise end the file name.
std::string FileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%') uri += "%25";
    else if (c == '?') uri += "%3f";
    else if (c == '#') uri += "%23";
    else uri += c;
  }
  return uri + "?" + query;
}

PrefValue ColumnValue(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(stmt, column));
    case SQLITE_TEXT: return ColumnText(stmt, column);
    default: return ForeignPrefValue{};
  }
}

}  // namespace

PrefsDatabase::~PrefsDatabase() { Close(); }

PrefsOpenResult PrefsDatabase::Open(const std::string& path) {
  Close();
  if (auto r = CheckHeader(path); r.outcome != Outcome::Ok) return r;
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  PrefsOpenResult result =
      rc == SQLITE_OK ? Configure() : Classify(rc, std::string("open failed: ") + (db_ ? sqlite3_errmsg(db_) : ""));
  if (result.outcome != Outcome::Ok) Close();
  return result;
}

PrefsOpenResult PrefsDatabase::OpenForReading(const std::string& path) {
  Close();
  if (auto r = CheckHeader(path); r.outcome != Outcome::Ok) return r;
  // First as any reader would, which also sees what a killed run left in a
  // "-wal"; then, where the folder does not even allow the shared-memory file,
  // the main file alone.
  PrefsOpenResult result = Failed("not tried");
  for (const char* query : {"mode=ro", "immutable=1"}) {
    const int rc = sqlite3_open_v2(FileUri(path, query).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    result = rc == SQLITE_OK ? CheckReadable() : Classify(rc, std::string("open failed: ") + (db_ ? sqlite3_errmsg(db_) : ""));
    if (result.outcome == Outcome::Ok) {
      readOnly_ = true;
      return result;
    }
    Close();
    if (result.outcome == Outcome::Damaged) return result;
  }
  return result;
}

PrefsOpenResult PrefsDatabase::CheckReadable() {
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  if (auto r = QuickCheck(db_); r.outcome != Outcome::Ok) return r;
  return CheckSchema(db_);
}

PrefsOpenResult PrefsDatabase::Configure() {
  // Reading the file at all (quick_check) also replays a "-wal" or a hot
  // "-journal" left by a killed process, so the checks see the committed state.
  if (auto r = CheckReadable(); r.outcome != Outcome::Ok) return r;
  if (sqlite3_db_readonly(db_, "main") == 1) return Failed("the file is read-only");

  TextRows mode;
  if (int rc = QueryText(db_, "PRAGMA journal_mode=WAL", mode); rc != SQLITE_OK)
    return Classify(rc, std::string("journal_mode failed: ") + sqlite3_errmsg(db_));
  const bool wal = !mode.empty() && !mode[0].empty() && mode[0][0] == "wal";
  const char* sync = wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
  // The game saves a page or two many times a minute: checkpoint every ~800 KB
  // of log (instead of ~4 MB) and cut the "-wal" back afterwards, so the store
  // stays small on a phone. A checkpoint is the only fsync in WAL mode.
  const char* walSize = "PRAGMA wal_autocheckpoint=200; PRAGMA journal_size_limit=262144";
  for (const char* sql : {sync, walSize, kCreateTable})
    if (int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK)
      return Classify(rc, std::string(sql) + " failed: " + sqlite3_errmsg(db_));

  const bool prepared =
      Prepare(begin_, "BEGIN IMMEDIATE") && Prepare(commit_, "COMMIT") && Prepare(rollback_, "ROLLBACK") &&
      Prepare(upsert_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value") &&
      Prepare(deleteOne_, "DELETE FROM prefs WHERE key = ?1") && Prepare(deleteAll_, "DELETE FROM prefs");
  if (!prepared) return Failed(std::string("preparing statements failed: ") + sqlite3_errmsg(db_));
  return Ok();
}

bool PrefsDatabase::Prepare(sqlite3_stmt*& stmt, const char* sql) {
  return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
}

void PrefsDatabase::FinalizeStatements() {
  for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &deleteOne_, &deleteAll_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
}

void PrefsDatabase::Close() {
  if (!db_) return;
  FinalizeStatements();
  // The last connection to close checkpoints the "-wal" back into the file.
  sqlite3_close(db_);
  db_ = nullptr;
  readOnly_ = false;
}

bool PrefsDatabase::CopyTo(const std::string& path, std::string& error) {
  if (!db_) return (error = "the store is not open", false);
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &stmt, nullptr) != SQLITE_OK) return Fail(error);
  sqlite3_bind_text64(stmt, 1, path.data(), path.size(), SQLITE_STATIC, SQLITE_UTF8);
  const int rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE || Fail(error);
}

bool PrefsDatabase::LoadAll(std::vector<std::pair<std::string, PrefValue>>& rows, std::string& error) {
  rows.clear();
  if (!db_) return (error = "the store is not open", false);
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) return Fail(error);
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
    if (sqlite3_column_type(stmt, 0) != SQLITE_NULL) rows.emplace_back(ColumnText(stmt, 0), ColumnValue(stmt, 1));
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE || Fail(error);
}

bool PrefsDatabase::WriteBatch(bool clearFirst, std::span<const PrefsWrite> writes, std::string& error) {
  if (!db_) return (error = "the store is not open", false);
  if (readOnly_) return (error = "the store is open for reading only", false);
  if (!Step(begin_, error)) return false;
  bool ok = !clearFirst || Step(deleteAll_, error);
  for (std::size_t i = 0; ok && i < writes.size(); ++i) ok = StepWrite(writes[i], error);
  ok = ok && Step(commit_, error);
  // A failed COMMIT (busy) leaves the transaction open; other failures may too.
  std::string ignored;
  if (!ok && !sqlite3_get_autocommit(db_)) Step(rollback_, ignored);
  return ok;
}

bool PrefsDatabase::StepWrite(const PrefsWrite& write, std::string& error) {
  const std::string& key = *write.key;
  if (!write.value) {
    sqlite3_bind_text64(deleteOne_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    return Step(deleteOne_, error);
  }
  if (std::holds_alternative<ForeignPrefValue>(*write.value)) return true;  // never ours to write
  sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (const auto* number = std::get_if<std::int64_t>(write.value)) {
    sqlite3_bind_int64(upsert_, 2, *number);
  } else {
    const auto& text = std::get<std::string>(*write.value);
    sqlite3_bind_text64(upsert_, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return Step(upsert_, error);
}

bool PrefsDatabase::Step(sqlite3_stmt* stmt, std::string& error) {
  const int rc = sqlite3_step(stmt);
  const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) Fail(error);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return ok;
}

bool PrefsDatabase::Fail(std::string& error) {
  error = std::string(sqlite3_errmsg(db_)) + " (" + sqlite3_errstr(sqlite3_extended_errcode(db_)) + ")";
  return false;
}

}  // namespace lp
