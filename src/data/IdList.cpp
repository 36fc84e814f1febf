/*
 * Turns the tables' comma-separated id texts into integers, with ParseIdList cutting the text and
 * ParseInt32 judging each part.
 */
#include "data/IdList.h"

#include <charconv>

namespace lp {

namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  // from_chars takes no leading plus sign, so it is removed first.
  if (text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects overflow and trailing characters such as "12a".
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<int32_t> ParseIdList(std::string_view text, std::vector<std::string>* bad) {
  std::vector<int32_t> ids;
  if (Trim(text).empty()) return ids;
  size_t start = 0;
  // The <= lets a trailing comma yield one last empty part: "1," gives 1 and a bad "".
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string_view part = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    if (auto id = ParseInt32(part)) {
      ids.push_back(*id);
    } else if (bad) {
      bad->emplace_back(part);
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return ids;
}

}  // namespace lp
