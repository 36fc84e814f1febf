#pragma once
// One message text, keyed by message code (table T_Multilingual).
#include <cstdint>
#include <string>

namespace lp {

struct MultilingualData {
  int32_t Id = 0;  // the message code (ErrorCode)
  std::string CN;
  std::string EN;
};

}  // namespace lp
