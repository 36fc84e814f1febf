#pragma once
// Lists of decimal ids written as "1,2,10" in the tables.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lp {

// One 32-bit decimal integer, surrounding spaces allowed; none for anything else.
std::optional<int32_t> ParseInt32(std::string_view text);

// Splits at ","; `bad` (when given) receives the parts that are not integers,
// which are left out of the result. An empty text gives an empty list.
std::vector<int32_t> ParseIdList(std::string_view text, std::vector<std::string>* bad = nullptr);

}  // namespace lp
