#pragma once
// One value of the settings store as it lives in memory and in the prefs table.
#include <cstdint>
#include <string>
#include <variant>

namespace lp {

// A value of a kind this store never writes (a REAL or a BLOB left by another
// writer). It is kept in the table untouched until overwritten or deleted, and
// both readers answer their default for it.
struct ForeignPrefValue {
  bool operator==(const ForeignPrefValue&) const = default;
};

// Integers are stored as SQLite integers, strings as SQLite text (UTF-8 bytes,
// passed through unchanged).
using PrefValue = std::variant<std::int64_t, std::string, ForeignPrefValue>;

}  // namespace lp
