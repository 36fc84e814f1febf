#pragma once
// Memory for small objects that are made and dropped all the time (tweens, the
// captures of their callbacks, a sequence's timeline): blocks of a few fixed
// sizes go back to a free list when dropped and are handed out again, so once
// the game has run a while making such an object costs no heap allocation.
// A pool keeps at most as many blocks as were ever in use at once.
//
// Main thread only, like the scene. Under AddressSanitizer a block on a free
// list is poisoned, so a use after giving it back is still caught.
#include <cstddef>
#include <new>

namespace lp::recycling {

// A block of at least `bytes`, aligned for any ordinary type.
void* Allocate(std::size_t bytes);
// Gives back a block from Allocate(bytes) (the same byte count).
void Free(void* block, std::size_t bytes) noexcept;
// Blocks held on the free lists now (for tests).
std::size_t FreeBlocks();

// A standard allocator over the pool, for containers and std::allocate_shared.
template <typename T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <typename U>
  Allocator(const Allocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types need their own allocator");
    return static_cast<T*>(Allocate(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { Free(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const Allocator<U>&) const noexcept { return true; }
};

}  // namespace lp::recycling
