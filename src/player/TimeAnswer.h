#pragma once
// Reading the time service's answer: a short text "name=value" whose value is
// the current time in Unix milliseconds.
#include <cstdint>
#include <string_view>

namespace lp {

// The milliseconds of an answer, or -1 when there are none: no "=", or the part
// after the first "=" (up to a second one) is not a positive decimal number.
// Surrounding spaces and line ends are allowed.
int64_t ParseTimeAnswer(std::string_view body);

}  // namespace lp
