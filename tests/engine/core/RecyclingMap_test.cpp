/*
 * Checks that a map whose entries come and go stops asking the heap for memory once warm, and that
 * overwriting, erasing and clearing keep its size and spare count right. The map gets an allocator
 * that bumps one global counter, and the first test compares that counter before and after a long
 * run of replacements.
 */
#include "engine/core/RecyclingMap.h"

#include <gtest/gtest.h>

#include <string>

namespace lp {
namespace {

// Global because the map rebinds its allocator to other types, and all of those must add to one
// count. It is not reset, so tests compare differences.
long long g_allocations = 0;

// Counts what the map asks of the heap: its nodes and its buckets.
template <typename T>
struct CountingAllocator {
  using value_type = T;
  CountingAllocator() = default;
  // Containers convert the allocator to their internal node and bucket types through this.
  template <typename U>
  CountingAllocator(const CountingAllocator<U>&) {}
  T* allocate(std::size_t n) {
    ++g_allocations;
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) { std::allocator<T>().deallocate(p, n); }
  template <typename U>
  bool operator==(const CountingAllocator<U>&) const {
    // There is no state, so memory from one instance may be released through another.
    return true;
  }
};

using Texts = RecyclingMap<std::string, int, std::hash<std::string>, std::equal_to<std::string>,
                           CountingAllocator<std::pair<const std::string, int>>>;

std::string LongKey(int n) { return "text|32|0|1|0|0|0|gold +" + std::to_string(n); }  // past the small-string buffer

TEST(RecyclingMapTest, EntriesThatComeAndGoReuseTheirNodesAndKeys) {
  Texts texts;
  for (int i = 0; i < 8; ++i) texts.Put(LongKey(i), i);
  // A number that changes: its old text goes, a new one comes, again and again.
  for (int i = 8; i < 16; ++i) {
    // Erasing first leaves a spare node for the Put and keeps the size at 8; the other order would
    // need a ninth node.
    texts.erase(LongKey(i - 8));
    texts.Put(LongKey(i), i);
  }
  const long long warm = g_allocations;
  for (int i = 16; i < 2000; ++i) {
    texts.erase(LongKey(i - 8));
    texts.Put(LongKey(i), i);
  }
  EXPECT_EQ(g_allocations, warm) << "a map of steady size allocated";
  ASSERT_EQ(texts.size(), 8u);
  for (int i = 1992; i < 2000; ++i) {
    auto it = texts.find(LongKey(i));
    ASSERT_NE(it, texts.end()) << i;
    EXPECT_EQ(it->second, i);
  }
  EXPECT_EQ(texts.find(LongKey(1991)), texts.end());
}

TEST(RecyclingMapTest, PutOverwritesEraseByIteratorWalksOnAndClearDropsTheSpares) {
  Texts texts;
  texts.Put(LongKey(1), 1);
  texts.Put(LongKey(1), 7);
  EXPECT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts.find(LongKey(1))->second, 7);
  for (int i = 2; i <= 5; ++i) texts.Put(LongKey(i), i);
  int kept = 0;
  for (auto it = texts.begin(); it != texts.end();) {
    // The values are 7, 2, 3, 4 and 5, so three entries go to the spares and 2 and 4 stay.
    if (it->second % 2) {
      it = texts.erase(it);
    } else {
      ++kept;
      ++it;
    }
  }
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts.spareCount(), 3u);
  EXPECT_FALSE(texts.erase(LongKey(99)));
  texts.clear();
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(texts.spareCount(), 0u);
}

}  // namespace
}  // namespace lp
