#pragma once
// One seed for the whole run, and from it a seed of its own for every random
// source (the orders, the turntable, the particles, ...), so that one number
// replays a game. Each source names itself and asks for its seed; the same
// root and name always give the same seed, different names unrelated ones.
//
//   RandomSeeds::SetRoot(42);                    // --seed 42, or a recording's seed
//   std::mt19937 gen(RandomSeeds::For("orders"));
//
// Without a root the run is unseeded: each source keeps its own unpredictable
// seed (For() then draws one from the operating system). A source that holds a
// generator compares Generation() with the one it was seeded in and seeds
// itself again when the root changed. Main thread only.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace lp {

class RandomSeeds {
 public:
  static void SetRoot(std::optional<uint64_t> root);
  static std::optional<uint64_t> Root();
  // Changes with every SetRoot, starting at 1.
  static unsigned Generation();
  // The seed of the named source: derived from the root, or from the
  // operating system's random source when the run is unseeded.
  static uint64_t For(std::string_view source);
  // Four bytes from the operating system's cryptographic source.
  static uint32_t FromSystem();
};

// A uniform generator that seeds itself from RandomSeeds::For(name) at its
// first use and again whenever the root changes.
class SeededGenerator {
 public:
  explicit SeededGenerator(std::string name) : name_(std::move(name)) {}
  std::mt19937& get() {
    if (generation_ != RandomSeeds::Generation()) {
      const uint64_t seed = RandomSeeds::For(name_);
      gen_.seed(static_cast<uint32_t>(seed ^ (seed >> 32)));
      generation_ = RandomSeeds::Generation();
    }
    return gen_;
  }
  // A seed of the caller's own, until the root changes (tests pick a game this way).
  void Seed(uint32_t seed) {
    get();
    gen_.seed(seed);
  }

 private:
  std::string name_;
  std::mt19937 gen_;
  unsigned generation_ = 0;
};

}  // namespace lp
