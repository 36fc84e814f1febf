#pragma once
// Helpers shared by the shell and platform tests: the host calls recorded
// since a point in the test.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/HostCallLog.h"

namespace lp::test {

// How many recorded host calls since position `from` equal `call` exactly.
inline int CountCalls(const HostCallLog& calls, const std::string& call, size_t from = 0) {
  if (from < calls.first()) ADD_FAILURE() << "the host calls since " << from << " are no longer all kept";
  int n = 0;
  for (size_t i = std::max(from, calls.first()); i < calls.size(); ++i) n += calls[i] == call;
  return n;
}

}  // namespace lp::test
