#pragma once
// Helpers shared by the shell and platform tests: the host calls recorded
// since a point in the test.
#include <algorithm>
#include <string>
#include <vector>

namespace lp::test {

// How many recorded host calls since `from` equal `call` exactly.
inline int CountCalls(const std::vector<std::string>& calls, const std::string& call, size_t from = 0) {
  return static_cast<int>(std::count(calls.begin() + static_cast<long>(std::min(from, calls.size())), calls.end(), call));
}

}  // namespace lp::test
