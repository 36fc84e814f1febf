#pragma once
// Table texts are JSON arrays; they are wrapped into {"root": [...]} before parsing.
#include <string>
#include <string_view>

namespace lp {

struct JsonUtils {
  static std::string JsonConver(std::string_view tableText) {
    std::string s;
    s.reserve(tableText.size() + 10);
    s += "{\"root\":";
    s += tableText;
    s += "}";
    return s;
  }
};

}  // namespace lp
