/*
 * Derives a 64-bit seed for a named source from one optional root, or draws it from the operating
 * system when no root is set. The root and its generation counter are shared by the whole process,
 * and holders of generators compare the counter to notice a new root.
 */
#include "engine/core/RandomSeeds.h"

#include <sys/random.h>

#include <cerrno>
#include <random>

namespace lp {
namespace {

std::optional<uint64_t> g_root;
// Starts above the 0 of a new SeededGenerator, so its first get() seeds it.
unsigned g_generation = 1;

// SplitMix64's finaliser: nearby inputs give unrelated outputs.
uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// FNV-1a: a stable hash of the source's name (std::hash may differ between builds).
uint64_t NameHash(std::string_view name) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : name) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

}  // namespace

void RandomSeeds::SetRoot(std::optional<uint64_t> root) {
  g_root = root;
  ++g_generation;
}

std::optional<uint64_t> RandomSeeds::Root() { return g_root; }
unsigned RandomSeeds::Generation() { return g_generation; }

uint64_t RandomSeeds::For(std::string_view source) {
  if (!g_root) return uint64_t(FromSystem()) << 32 | FromSystem();
  // The root is mixed before the name joins, so roots such as 42 and 43 already differ widely.
  return Mix(Mix(*g_root) ^ NameHash(source));
}

uint32_t RandomSeeds::FromSystem() {
  unsigned char bytes[4] = {0, 0, 0, 0};
  size_t got = 0;
  while (got < sizeof bytes) {
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // getrandom may return fewer bytes than asked, so the loop goes on behind those received.
    got += static_cast<size_t>(n);
  }
  if (got < sizeof bytes) return std::random_device{}();  // getrandom missing (old kernel): /dev/urandom
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

}  // namespace lp
