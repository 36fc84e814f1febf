#pragma once
// Keeping a damaged store file for later inspection instead of deleting it.
#include <ctime>
#include <optional>
#include <string>

namespace lp {

// "<path>.<label>-YYYYMMDD-HHMMSS" in local time; "-2", "-3", ... is appended
// when a file of that name (or one of its companions) already exists.
std::string AsideStoreName(const std::string& path, const std::string& label, std::time_t now);
// AsideStoreName with the label "damaged".
std::string DamagedStoreName(const std::string& path, std::time_t now);

// Renames `path` and its SQLite companions ("-wal", "-shm", "-journal", when
// present) to DamagedStoreName(path, now) plus the same suffixes, so the moved
// set still opens as one database. Companions move first: a stale "-wal" left
// beside a fresh store would be replayed into it. Returns the new main path, or
// nothing with `error` set when a rename failed.
std::optional<std::string> MoveStoreAside(const std::string& path, std::time_t now, std::string& error);

}  // namespace lp
