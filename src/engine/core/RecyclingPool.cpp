#include "engine/core/RecyclingPool.h"

#include <array>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define LP_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LP_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define LP_POISON(p, n) ((void)(p), (void)(n))
#define LP_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace lp::recycling {
namespace {

// Size classes: 32, 64, ... 4096 bytes. Bigger blocks go to the heap directly.
constexpr std::size_t kSmallest = 32;
constexpr int kClassCount = 8;
constexpr std::size_t kLargest = kSmallest << (kClassCount - 1);

struct FreeBlock {
  FreeBlock* next;
};

struct Pools {
  std::array<FreeBlock*, kClassCount> heads{};
  std::size_t freeBlocks = 0;
};

// Never destroyed: a tween held by a static may be dropped after every other static.
Pools& pools() {
  static Pools& p = *new Pools;
  return p;
}

int ClassOf(std::size_t bytes) {
  int c = 0;
  for (std::size_t size = kSmallest; size < bytes; size <<= 1) ++c;
  return c;
}

}  // namespace

void* Allocate(std::size_t bytes) {
  if (bytes > kLargest) return ::operator new(bytes);
  int c = ClassOf(bytes);
  Pools& p = pools();
  if (FreeBlock* block = p.heads[c]) {
    LP_UNPOISON(block, kSmallest << c);
    p.heads[c] = block->next;
    --p.freeBlocks;
    return block;
  }
  return ::operator new(kSmallest << c);
}

void Free(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes > kLargest) {
    ::operator delete(block);
    return;
  }
  Pools& p = pools();
  int c = ClassOf(bytes);
  p.heads[c] = ::new (block) FreeBlock{p.heads[c]};
  LP_POISON(block, kSmallest << c);  // a use after giving back is caught under AddressSanitizer
  ++p.freeBlocks;
}

std::size_t FreeBlocks() { return pools().freeBlocks; }

}  // namespace lp::recycling
