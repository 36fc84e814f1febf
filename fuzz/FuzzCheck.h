#pragma once
// A property that must hold for every input; a failure aborts, which libFuzzer
// reports as a crash together with the input.
#include <cstdio>
#include <cstdlib>

#define LP_FUZZ_CHECK(cond)                                                         \
  do {                                                                              \
    if (!(cond)) {                                                                  \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                 \
    }                                                                               \
  } while (0)
