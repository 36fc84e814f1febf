#pragma once
// The weighted order of the lucky turntable's prizes. Its generator is seeded
// afresh for every draw, not from the game's uniform generator: from the
// operating system's cryptographic source, or in a seeded run (RandomSeeds)
// from a stream of seeds of its own (source "turntable"), so a recorded game
// spins the same.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace lp {

class WeightRandomHelper {
 public:
  // Four bytes from the OS cryptographic source, read as a little-endian
  // signed 32-bit integer.
  static int32_t GetRandomSpeed();
  // The seed of the next draw: GetRandomSpeed in an unseeded run, else the
  // next of the turntable's own seeds.
  static int32_t NextSeed();

  // `count` entries of `list` in weighted random order: each entry scores
  // Weight + a draw in [0, total) + 1 with total = sum of (Weight + 1), and the
  // highest scores come first. A missing list, a negative count or a count not
  // less than the list's length gives nothing. T has an integer field Weight.
  template <class T>
  static std::vector<T> RandomTurntableWithRotate(const std::vector<T>* list, int32_t count) {
    return RandomTurntableWithRotate(list, count, NextSeed());
  }
  template <class T>
  static std::vector<T> RandomTurntableWithRotate(const std::vector<T>* list, int32_t count, int32_t seed);
};

template <class T>
std::vector<T> WeightRandomHelper::RandomTurntableWithRotate(const std::vector<T>* list, int32_t count,
                                                             int32_t seed) {
  if (!list || count < 0 || static_cast<size_t>(count) >= list->size()) return {};
  int64_t total = 0;
  for (const auto& e : *list) total += static_cast<int64_t>(e.Weight) + 1;
  std::mt19937 gen(static_cast<uint32_t>(seed));
  std::uniform_int_distribution<int64_t> draw(0, std::max<int64_t>(total, 1) - 1);
  std::vector<std::pair<int64_t, size_t>> scored;
  scored.reserve(list->size());
  for (size_t i = 0; i < list->size(); ++i)
    scored.emplace_back(static_cast<int64_t>((*list)[i].Weight) + draw(gen) + 1, i);
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<T> result;
  result.reserve(count);
  for (int32_t i = 0; i < count; ++i) result.push_back((*list)[scored[i].second]);
  return result;
}

}  // namespace lp
