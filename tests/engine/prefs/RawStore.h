#pragma once
// Looks at a store file through a second, independent SQLite connection, the
// way a tool (or the next run of the game) would see it.
#include <sqlite3.h>

#include <string>
#include <vector>

namespace lp::test {

struct RawRow {
  std::string key;
  std::string type;  // typeof(value): "integer", "text", "real", ...
  std::string text;  // CAST(value AS TEXT)
  bool operator==(const RawRow&) const = default;
};

// Every committed row, in key order; empty when the table does not exist yet.
inline std::vector<RawRow> ReadRawRows(const std::string& file) {
  std::vector<RawRow> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    const char* sql = "SELECT key, typeof(value), CAST(value AS TEXT) FROM prefs ORDER BY key";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
      auto text = [&](int c) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt, c))) : std::string();
      };
      while (sqlite3_step(stmt) == SQLITE_ROW) rows.push_back({text(0), text(1), text(2)});
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return rows;
}

// Runs SQL on the file through its own connection; false with the message on failure.
inline bool ExecRaw(const std::string& file, const std::string& sql, std::string* error = nullptr) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK;
  char* message = nullptr;
  ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
  if (!ok && error) *error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  sqlite3_close(db);
  return ok;
}

}  // namespace lp::test
