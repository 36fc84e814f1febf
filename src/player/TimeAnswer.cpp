#include "player/TimeAnswer.h"

#include "player/SaveEncoding.h"

namespace lp {

int64_t ParseTimeAnswer(std::string_view body) {
  size_t eq = body.find('=');
  if (eq == std::string_view::npos) return -1;
  std::string_view value = body.substr(eq + 1);
  value = value.substr(0, value.find('='));
  std::optional<int64_t> ms = save::ParseInt64(value);
  // Zero or less is no time the service can mean, and -1 is our "no answer".
  return ms && *ms > 0 ? *ms : -1;
}

}  // namespace lp
