// The desktop host's record of its calls keeps the last ones only: a game that
// runs for hours keeps a record of a fixed size, and positions taken within it
// keep naming the same calls.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "platform/DesktopHost.h"
#include "platform/HostCallLog.h"
#include "platform/PlatformFixture.h"

namespace lp {
namespace {

class HostCallLogTest : public test::PlatformFixture {
 protected:
  void CallPages(int from, int to) {
    for (int page = from; page < to; ++page)
      ASSERT_TRUE(game->host().Call("showInterstitialVideoAd", {"page" + std::to_string(page)}));
  }
  static std::string Page(int page) { return "showInterstitialVideoAd|page" + std::to_string(page); }
};

TEST_F(HostCallLogTest, KeepsTheLastCallsAndCountsThemAll) {
  const HostCallLog& calls = game->host().calls();
  const size_t start = calls.size();
  CallPages(0, 1000);
  EXPECT_EQ(calls.size(), start + 1000);
  EXPECT_EQ(static_cast<size_t>(std::distance(calls.begin(), calls.end())), HostCallLog::kKept);
  EXPECT_EQ(calls.first(), calls.size() - HostCallLog::kKept);
  EXPECT_EQ(calls.back(), Page(999));
  EXPECT_EQ(*calls.begin(), Page(1000 - static_cast<int>(HostCallLog::kKept)));
  EXPECT_EQ(calls[start], "") << "the oldest calls are no longer kept";
  EXPECT_EQ(calls[calls.size()], "") << "nor a call not yet made";
  // A position taken before more calls still names the same call.
  const size_t mark = calls.size();
  CallPages(1000, 1100);
  EXPECT_EQ(calls[mark], Page(1000));
  EXPECT_EQ(test::CountCalls(calls, Page(1050), mark), 1);
  EXPECT_EQ(test::CountCalls(calls, Page(999), mark), 0);
  EXPECT_EQ(static_cast<size_t>(std::distance(calls.begin(), calls.end())), HostCallLog::kKept);
}

TEST_F(HostCallLogTest, ACallTheHostDoesNotHaveIsRecordedToo) {
  const HostCallLog& calls = game->host().calls();
  const size_t start = calls.size();
  EXPECT_FALSE(game->host().Call("noSuchMethod", {7, true}));
  EXPECT_FALSE(game->host().CallBool("noSuchQuestion", {}));
  EXPECT_EQ(calls.size(), start + 2);
  EXPECT_EQ(calls[start], "noSuchMethod|7|true");
  EXPECT_EQ(calls.back(), "noSuchQuestion");
}

}  // namespace
}  // namespace lp
