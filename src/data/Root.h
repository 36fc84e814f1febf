#pragma once
// The holder every table text is parsed into: an object with one member
// "root", the array of rows.
#include <vector>

namespace lp {

template <class T>
struct Root {
  std::vector<T> root;
};

}  // namespace lp
