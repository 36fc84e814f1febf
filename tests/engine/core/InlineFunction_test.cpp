#include "engine/core/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/RecyclingPool.h"

namespace lp {
namespace {

TEST(InlineFunctionTest, SmallCapturesLiveInsideAndCallWithArguments) {
  int total = 0;
  InlineFunction<int(int)> add = [&total](int n) { return total += n; };
  ASSERT_TRUE(add);
  EXPECT_TRUE(add.StoredInline());
  EXPECT_EQ(add(3), 3);
  EXPECT_EQ(add(4), 7);
}

TEST(InlineFunctionTest, EmptyOnesSayNothingIsThere) {
  InlineFunction<void()> none;
  EXPECT_FALSE(none);
  EXPECT_THROW(none(), std::bad_function_call);
  std::function<void()> emptyStd;
  InlineFunction<void()> fromEmptyStd = emptyStd;
  EXPECT_FALSE(fromEmptyStd);
  void (*nullPointer)() = nullptr;
  InlineFunction<void()> fromNullPointer = nullPointer;
  EXPECT_FALSE(fromNullPointer);
  InlineFunction<void()> cleared = [] {};
  cleared = nullptr;
  EXPECT_FALSE(cleared);
}

TEST(InlineFunctionTest, AStdFunctionIsHeldAndCalled) {
  int calls = 0;
  std::function<void()> inner = [&calls] { ++calls; };
  InlineFunction<void()> held = inner;
  EXPECT_TRUE(held.StoredInline());
  held();
  EXPECT_EQ(calls, 1);
}

TEST(InlineFunctionTest, CopiesAndMovesKeepTheirOwnState) {
  auto counter = std::make_shared<int>(0);
  InlineFunction<int()> a = [counter, n = 0]() mutable { return ++n; };
  InlineFunction<int()> b = a;  // its own copy of n
  EXPECT_EQ(a(), 1);
  EXPECT_EQ(a(), 2);
  EXPECT_EQ(b(), 1);
  InlineFunction<int()> c = std::move(a);
  EXPECT_FALSE(a);  // NOLINT: moved-from is empty
  EXPECT_EQ(c(), 3);
  EXPECT_EQ(counter.use_count(), 3);  // b and c hold it, plus ours
  b = nullptr;
  c = InlineFunction<int()>{};
  EXPECT_EQ(counter.use_count(), 1);  // captures are destroyed with their holder
}

// A capture too big for the holder goes to the recycling pool, and a block
// given back is handed out again for the next one of that size.
TEST(InlineFunctionTest, BigCapturesReuseTheBlockOfTheLastOne) {
  std::array<char, 200> big{};
  big[0] = 'a';
  {
    InlineFunction<char()> f = [big] { return big[0]; };
    EXPECT_FALSE(f.StoredInline());
    EXPECT_EQ(f(), 'a');
    InlineFunction<char()> moved = std::move(f);  // the block moves, nothing is copied
    EXPECT_EQ(moved(), 'a');
  }
  size_t freeAfterFirst = recycling::FreeBlocks();
  EXPECT_GE(freeAfterFirst, 1u);
  big[0] = 'b';
  InlineFunction<char()> g = [big] { return big[0]; };
  EXPECT_EQ(g(), 'b');
  EXPECT_EQ(recycling::FreeBlocks(), freeAfterFirst - 1);
}

TEST(RecyclingPoolTest, BlocksOfOneSizeClassAreReused) {
  void* a = recycling::Allocate(100);
  recycling::Free(a, 100);
  void* b = recycling::Allocate(120);  // the same class (up to 128 bytes)
  EXPECT_EQ(a, b);
  recycling::Free(b, 120);
  void* huge = recycling::Allocate(100000);  // beyond the pool: the heap
  ASSERT_NE(huge, nullptr);
  recycling::Free(huge, 100000);
}

}  // namespace
}  // namespace lp
