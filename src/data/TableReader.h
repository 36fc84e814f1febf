#pragma once
// Reading table texts into records. A field present in a row must have its
// type (a JSON integer in 32-bit range, or a string); a row with a mistyped
// field is reported with its table, row and field and left out, and the rest
// of the table still loads. A field missing from a row is reported the same
// way but the row stays, the field keeping its default (0 or empty). Members
// that are not fields are ignored.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/ChopRowFoodItemData.h"
#include "data/FoodData.h"
#include "data/FoodItemData.h"
#include "data/GuideData.h"
#include "data/LanguageData.h"
#include "data/MultilingualData.h"
#include "data/Root.h"
#include "data/SoundData.h"
#include "data/StepData.h"
#include "data/StepEndData.h"
#include "data/StepMoveData.h"

namespace lp {

// Reads the fields of one row; remembers the first problem.
class RowReader {
 public:
  // `row` is 1-based (the row's position in the table's array).
  RowReader(std::string_view table, size_t row, const nlohmann::json& object);
  void Int(const char* field, int32_t& out);
  void Str(const char* field, std::string& out);
  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }
  // The fields missing from a kept row, one line each.
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  const nlohmann::json* Member(const char* field);
  void Fail(const char* field, std::string_view what);
  std::string table_;
  size_t row_;
  const nlohmann::json& object_;
  std::string problem_;
  std::vector<std::string> notes_;
};

void ReadRecord(RowReader& r, FoodData& d);
void ReadRecord(RowReader& r, FoodItemData& d);
void ReadRecord(RowReader& r, StepMoveData& d);
void ReadRecord(RowReader& r, StepData& d);
void ReadRecord(RowReader& r, StepEndData& d);
void ReadRecord(RowReader& r, LanguageData& d);
void ReadRecord(RowReader& r, MultilingualData& d);
void ReadRecord(RowReader& r, GuideData& d);
void ReadRecord(RowReader& r, ChopRowFoodItemData& d);
void ReadRecord(RowReader& r, SoundData& d);

// Parses the wrapped text (JsonUtils::JsonConver) of one table. `problems`
// receives one line per skipped row and per missing field of a kept row, or
// one line when the text is not a JSON array; the returned rows are the good
// ones in table order. `rowNumbers` (when given) receives each good row's
// 1-based position.
template <class T>
Root<T> ParseTable(std::string_view table, std::string_view text, std::vector<std::string>& problems,
                   std::vector<size_t>* rowNumbers = nullptr);

// A place in a table's own text, 1-based.
struct TextPosition {
  std::size_t line = 1, column = 1;
  bool operator==(const TextPosition&) const = default;
};
// The place in the table's own text (before JsonConver wrapped it) of the
// parser's byte count `byte` into `wrapped`.
TextPosition PositionInTable(std::string_view wrapped, std::size_t byte);

// The parsed rows of a wrapped text, or a problem line naming the line and
// column of the table's own text; shared by ParseTable.
bool ParseRootArray(std::string_view table, std::string_view text, nlohmann::json& out,
                    std::vector<std::string>& problems);

template <class T>
Root<T> ParseTable(std::string_view table, std::string_view text, std::vector<std::string>& problems,
                   std::vector<size_t>* rowNumbers) {
  Root<T> result;
  nlohmann::json doc;
  if (!ParseRootArray(table, text, doc, problems)) return result;
  const auto& rows = doc["root"];
  for (size_t i = 0; i < rows.size(); ++i) {
    RowReader reader(table, i + 1, rows[i]);
    T record;
    ReadRecord(reader, record);
    if (!reader.ok()) {
      problems.push_back(reader.problem());
      continue;
    }
    problems.insert(problems.end(), reader.notes().begin(), reader.notes().end());
    result.root.push_back(std::move(record));
    if (rowNumbers) rowNumbers->push_back(i + 1);
  }
  return result;
}

}  // namespace lp
