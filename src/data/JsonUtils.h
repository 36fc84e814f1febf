#pragma once
// Table texts are JSON arrays; they are wrapped into {"root": [...]} before parsing.
#include <string>
#include <string_view>

namespace lp {

struct JsonUtils {
  // What JsonConver puts before the table's own text.
  static constexpr std::string_view kWrapPrefix = "{\"root\":";
  static std::string JsonConver(std::string_view tableText) {
    std::string s;
    s.reserve(tableText.size() + 10);
    s += kWrapPrefix;
    s += tableText;
    s += "}";
    return s;
  }
};

}  // namespace lp
