/*
 * Turns a wrapped table text into typed records and a list of problem lines. ParseTable first has
 * ParseRootArray check the outer shape, then gives each row its own RowReader and passes it to the
 * ReadRecord overload for the record type, which pulls the fields through Int and Str. The reader
 * carries the row's state: once a problem is set, later reads do nothing and ParseTable drops the
 * row. Syntax error positions are converted back to the table's own text.
 */
#include "data/TableReader.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "data/JsonUtils.h"

namespace lp {

namespace {
std::string Describe(const nlohmann::json& v) {
  std::string text = v.dump();
  // Keeps messages short: a value over 40 bytes becomes its first 37 plus three dots.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return fmt::format("{} {}", v.type_name(), text);
}
}  // namespace

// The row object is held by reference, so the parsed document must outlive the reader. A row that
// is not an object sets the problem at once, which turns the whole ReadRecord call into a no-op.
RowReader::RowReader(std::string_view table, size_t row, const nlohmann::json& object)
    : table_(table), row_(row), object_(object) {
  if (!object_.is_object())
    problem_ = fmt::format("配置表 {} 第 {} 行不是对象（{}），跳过该行", table_, row_, Describe(object_));
}

// Returns nullptr both for a row that has already failed and for a missing field; only the second
// leaves a note. A field present with the value null is not missing: it is returned and then fails
// the type check.
const nlohmann::json* RowReader::Member(const char* field) {
  if (!ok()) return nullptr;
  auto it = object_.find(field);
  if (it == object_.end()) {
    // A field missing from a row keeps its default (0 or empty); the row stays.
    notes_.push_back(fmt::format("配置表 {} 第 {} 行 字段 {}：缺少该字段，取默认值", table_, row_, field));
    return nullptr;
  }
  return &*it;
}

void RowReader::Fail(const char* field, std::string_view what) {
  // Only the first problem is kept, since setting it makes ok() false.
  if (ok()) problem_ = fmt::format("配置表 {} 第 {} 行 字段 {}：{}，跳过该行", table_, row_, field, what);
}

void RowReader::Int(const char* field, int32_t& out) {
  const nlohmann::json* v = Member(field);
  if (!v) return;
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  if (v->is_number_integer() || v->is_number_unsigned() || v->is_number_float()) {
    // A double holds every 32-bit integer exactly, so the range test is precise and runs before
    // any narrowing. 3.0 is accepted as 3, while 3.5 and 2147483648 are refused.
    double d = v->get<double>();
    bool integral = v->is_number_float() ? std::floor(d) == d : true;
    if (integral && d >= lo && d <= hi) {
      out = v->is_number_float() ? static_cast<int32_t>(d) : static_cast<int32_t>(v->get<int64_t>());
      return;
    }
    Fail(field, fmt::format("需要 32 位整数，实际为 {}", Describe(*v)));
    return;
  }
  Fail(field, fmt::format("类型错误，需要整数，实际为 {}", Describe(*v)));
}

void RowReader::Str(const char* field, std::string& out) {
  const nlohmann::json* v = Member(field);
  if (!v) return;
  if (v->is_string()) {
    out = v->get<std::string>();
    return;
  }
  Fail(field, fmt::format("类型错误，需要字符串，实际为 {}", Describe(*v)));
}

TextPosition PositionInTable(std::string_view wrapped, std::size_t byte) {
  // Text without the wrapper's prefix is taken as the table itself; otherwise the prefix and the
  // one closing character are cut off.
  const std::size_t prefix = wrapped.rfind(JsonUtils::kWrapPrefix, 0) == 0 ? JsonUtils::kWrapPrefix.size() : 0;
  const std::string_view table = wrapped.substr(prefix, wrapped.size() - prefix - (prefix ? 1 : 0));
  // The parser counts the bytes it has read, the offending one included.
  std::size_t at = byte > prefix ? byte - prefix - 1 : 0;
  if (at > table.size()) at = table.size();  // past the end: the text stopped short
  TextPosition position;
  for (std::size_t i = 0; i < at; ++i) {
    if (table[i] == '\n') {
      ++position.line;
      position.column = 1;
    } else {
      ++position.column;
    }
  }
  return position;
}

namespace {
// The parser's own words after its position ("... column 9: syntax error ..."),
// whose line and column count the wrapped text.
std::string ParseErrorReason(const nlohmann::json::parse_error& e) {
  std::string_view what = e.what();
  const std::size_t column = what.find("column ");
  // Searching from "column " on skips any earlier colon. If no colon is found, the whole message
  // is returned.
  const std::size_t colon = column == std::string_view::npos ? what.find(": ") : what.find(": ", column);
  return std::string(colon == std::string_view::npos ? what : what.substr(colon + 2));
}
}  // namespace

// On false, one problem line has been added and out must not be read as rows.
bool ParseRootArray(std::string_view table, std::string_view text, nlohmann::json& out,
                    std::vector<std::string>& problems) {
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    const TextPosition at = PositionInTable(text, e.byte);
    problems.push_back(fmt::format("配置表 {} 不是有效的 JSON：第 {} 行第 {} 列：{}", table, at.line, at.column,
                                   ParseErrorReason(e)));
    return false;
  }
  // The order of the tests matters: indexing a value that is not an object throws, and indexing an
  // absent key would insert it.
  if (!out.is_object() || !out.contains("root") || !out["root"].is_array()) {
    problems.push_back(fmt::format("配置表 {} 的内容不是行的数组", table));
    return false;
  }
  return true;
}

// The strings must match the JSON member names exactly. Field order decides which problem is
// reported when a row has several, and a member without a line here would silently keep its
// default.
void ReadRecord(RowReader& r, FoodData& d) {
  r.Int("Id", d.Id);
  r.Str("CN_MenuName", d.CN_MenuName);
  r.Str("En_MenuName", d.En_MenuName);
  r.Str("Icon", d.Icon);
  r.Str("Step", d.Step);
  r.Int("Distinguish", d.Distinguish);
  r.Str("StepId", d.StepId);
  r.Str("StepEnd", d.StepEnd);
  r.Int("Price", d.Price);
  r.Int("SellPrice", d.SellPrice);
  r.Int("State", d.State);
  r.Int("Level", d.Level);
}

void ReadRecord(RowReader& r, FoodItemData& d) {
  r.Int("Id", d.Id);
  r.Str("FoodName", d.FoodName);
  r.Str("Icon", d.Icon);
  r.Str("Icon_EN", d.Icon_EN);
  r.Str("effect", d.effect);
}

void ReadRecord(RowReader& r, StepMoveData& d) {
  r.Int("Id", d.Id);
  r.Str("MoveName", d.MoveName);
  r.Str("Icon", d.Icon);
}

// Fields that are carried but not used are checked too, so a MenuId written as a string drops the
// whole step.
void ReadRecord(RowReader& r, StepData& d) {
  r.Int("Id", d.Id);
  r.Int("MenuId", d.MenuId);
  r.Str("StepName", d.StepName);
  r.Int("StepOrder", d.StepOrder);
  r.Str("NameFood1", d.NameFood1);
  r.Str("NameFood2", d.NameFood2);
  r.Str("NameFood3", d.NameFood3);
  r.Int("StepFoodId", d.StepFoodId);
  r.Int("FoodOrder", d.FoodOrder);
  r.Int("FoodType", d.FoodType);
  r.Int("CreatePic", d.CreatePic);
  r.Int("AfterPic", d.AfterPic);
  r.Int("Num", d.Num);
  r.Int("BiaoPi", d.BiaoPi);
  r.Int("Opportunity", d.Opportunity);
}

void ReadRecord(RowReader& r, StepEndData& d) {
  r.Int("Id", d.Id);
  r.Int("MenuId", d.MenuId);
  r.Int("EndId", d.EndId);
}

void ReadRecord(RowReader& r, LanguageData& d) {
  r.Int("Id", d.Id);
  r.Str("ViewName", d.ViewName);
  r.Str("TextGameObjName", d.TextGameObjName);
  r.Str("CN", d.CN);
  r.Str("EN", d.EN);
}

// A row without an Id stays with code 0, so two such rows share a key and the later one replaces
// the earlier.
void ReadRecord(RowReader& r, MultilingualData& d) {
  r.Int("Id", d.Id);
  r.Str("CN", d.CN);
  r.Str("EN", d.EN);
}

void ReadRecord(RowReader& r, GuideData& d) {
  r.Int("Id", d.Id);
  r.Str("View", d.View);
  r.Str("Follow", d.Follow);
}

void ReadRecord(RowReader& r, ChopRowFoodItemData& d) {
  r.Int("Id", d.Id);
  r.Int("FoodId", d.FoodId);
  r.Str("FoodItemIdString", d.FoodItemIdString);
}

// A mistyped field here, even sum, removes the sound, and looking it up then throws.
void ReadRecord(RowReader& r, SoundData& d) {
  r.Int("Id", d.Id);
  r.Str("name", d.name);
  r.Str("sum", d.sum);
}

}  // namespace lp
