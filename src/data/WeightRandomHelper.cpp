#include "data/WeightRandomHelper.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

namespace lp {

int32_t WeightRandomHelper::GetRandomSpeed() {
  unsigned char bytes[4] = {0, 0, 0, 0};
  size_t got = 0;
  while (got < sizeof bytes) {
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    got += static_cast<size_t>(n);
  }
  if (got < sizeof bytes) {
    // getrandom missing (old kernel): std::random_device reads /dev/urandom.
    std::random_device rd;
    uint32_t v = rd();
    std::memcpy(bytes, &v, sizeof bytes);
  }
  uint32_t v = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
  return static_cast<int32_t>(v);
}

}  // namespace lp
