/*
 * Runs the HTTP client against a small server on the local machine and checks that each request is
 * answered through its callback from Tick, at most once. The tests start a request, tick the
 * client until a condition holds, then often tick some more frames to catch an extra answer. A
 * table covers failures that must arrive as error results, and the remaining tests cover
 * time-outs, cancelling, callbacks that use the client again, and destroying it with a request in
 * flight.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

using test::LoopbackServer;

// Drives the client like the main loop does, until `done` or a safety bound.
template <typename Pred>
bool TickUntil(HttpClient& client, Pred done, double maxSeconds = 4.0) {
  // Uses the steady clock, so a change to the system time can't shorten or stretch the bound.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  // The condition is tested before the deadline and before ticking, so one that already holds
  // returns true without a Tick.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    client.Tick(1 / 60.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Used after an answer has come, to give a wrong second callback time to show up.
void TickFrames(HttpClient& client, int frames) {
  for (int i = 0; i < frames; ++i) {
    client.Tick(1 / 60.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Collects every answer a request produced.
struct Answers {
  std::vector<HttpResult> got;
  HttpClient::Callback Sink() {
    // The callback keeps the address of this object, so it must stay in place for as long as the
    // client may still answer.
    return [this](const HttpResult& r) { got.push_back(r); };
  }
};

TEST(HttpClientTest, DeliversBodyAndStatusInsideTickExactlyOnce) {
  LoopbackServer server(LoopbackServer::Response(200, "t=1700000000123"));
  HttpClient client;
  Answers answers;
  HttpClient::RequestId id = client.Get(server.Url("/cgi-bin/gts/time5a.pr?a="), answers.Sink());
  EXPECT_GT(id, 0);
  EXPECT_TRUE(answers.got.empty()) << "the answer must come from Tick, not from Get";
  ASSERT_TRUE(TickUntil(client, [&] { return !answers.got.empty(); }));
  TickFrames(client, 10);

  ASSERT_EQ(answers.got.size(), 1u);
  const HttpResult& r = answers.got[0];
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.httpStatus, 200);
  EXPECT_EQ(r.body, "t=1700000000123");
  EXPECT_EQ(r.error, "");
  // The empty query value must reach the server unchanged.
  EXPECT_EQ(server.firstRequestLine(), "GET /cgi-bin/gts/time5a.pr?a= HTTP/1.1");
  EXPECT_EQ(client.pendingCount(), 0u);
  EXPECT_FALSE(client.Cancel(id)) << "an answered request can no longer be cancelled";
}

struct FailureCase {
  const char* name;
  std::string response;  // what the local server answers
  std::string urlPrefix;  // empty: the server's own http URL
  bool useClosedPort;
  // 0 where no HTTP status is reported, even if the server sent one, as with a body over the cap.
  long wantStatus;
  // Set where the request must fail before it reaches the server.
  bool serverMustStayUntouched;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class HttpFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(HttpFailureTest, IsReportedAsAnErrorThroughTheCallback) {
  const FailureCase& c = GetParam();
  LoopbackServer server(c.response);
  std::string url = server.Url("/x");
  if (c.useClosedPort) url = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x";
  // Comes last, so a prefix wins over the closed port. It keeps the server's real port, so a
  // client that did connect would be counted.
  if (!c.urlPrefix.empty()) url = c.urlPrefix + "127.0.0.1:" + std::to_string(server.port()) + "/x";

  test::LogCapture logs;
  HttpClient client;
  Answers answers;
  // The 2 s time-out is shorter than the 4 s bound of TickUntil, so a stalled request still ends
  // in a reported error.
  client.Get(url, answers.Sink(), 2.0f);
  EXPECT_TRUE(answers.got.empty());
  ASSERT_TRUE(TickUntil(client, [&] { return !answers.got.empty(); }));
  TickFrames(client, 5);

  ASSERT_EQ(answers.got.size(), 1u);
  const HttpResult& r = answers.got[0];
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(r.httpStatus, c.wantStatus);
  EXPECT_LE(r.body.size(), HttpClient::kMaxBodyBytes);
  EXPECT_TRUE(logs.Contains("net: GET")) << "a failure leaves a log line";
  if (c.serverMustStayUntouched) {
    EXPECT_EQ(server.connections(), 0);
  }
}

// A good answer for the cases that must not reach the server: if one did, the request would
// succeed and the test would fail.
const std::string kOk = LoopbackServer::Response(200, "fine");

// The two oversized bodies differ in framing: the raw response gives no Content-Length, so its
// size only becomes known as bytes arrive. The redirect case expects status 0, not 302, because
// its target is not a web address.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpFailureTest,
    ::testing::Values(
        FailureCase{"ServerError", LoopbackServer::Response(500, "oops"), "", false, 500, false},
        FailureCase{"NotFound", LoopbackServer::Response(404, ""), "", false, 404, false},
        FailureCase{"ConnectionRefused", kOk, "", true, 0, true},
        FailureCase{"BodyOverCap", LoopbackServer::Response(200, std::string(100 * 1024, 'x')), "", false, 0,
                    false},
        FailureCase{"OverCapWithoutLength",
                    "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(100 * 1024, 'y'), "", false,
                    0, false},
        FailureCase{"FtpScheme", kOk, "ftp://", false, 0, true},
        FailureCase{"RedirectToFile", LoopbackServer::Response(302, "", "Location: file:///etc/hostname\r\n"),
                    "", false, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpClientTest, RejectsNonWebSchemesWithoutTouchingTheFileSystem) {
  HttpClient client;
  Answers answers;
  client.Get("file:///etc/hostname", answers.Sink());
  // Even a refused scheme is answered from Tick, like other failures.
  ASSERT_TRUE(TickUntil(client, [&] { return !answers.got.empty(); }));
  EXPECT_FALSE(answers.got[0].ok);
  EXPECT_EQ(answers.got[0].body, "");
}

TEST(HttpClientTest, SilentServerTimesOut) {
  LoopbackServer server("", LoopbackServer::Mode::Silent);
  HttpClient client;
  Answers answers;
  client.Get(server.Url(), answers.Sink(), 0.3f);
  ASSERT_TRUE(TickUntil(client, [&] { return !answers.got.empty(); }));
  TickFrames(client, 5);

  ASSERT_EQ(answers.got.size(), 1u);
  EXPECT_FALSE(answers.got[0].ok);
  EXPECT_EQ(answers.got[0].httpStatus, 0);
  EXPECT_NE(answers.got[0].error.find("timed out"), std::string::npos) << answers.got[0].error;
  // Exactly one connection shows that the request did reach the server and was not retried after
  // the time-out.
  EXPECT_EQ(server.connections(), 1);
}

TEST(HttpClientTest, CancelledRequestIsNeverAnswered) {
  LoopbackServer server("", LoopbackServer::Mode::Silent);
  HttpClient client;
  Answers answers;
  HttpClient::RequestId id = client.Get(server.Url(), answers.Sink(), 0.3f);
  // Waits until the server has seen the connection, so the cancel hits a request in flight and not
  // one still to be started.
  ASSERT_TRUE(TickUntil(client, [&] { return server.connections() == 1; }));
  EXPECT_EQ(client.pendingCount(), 1u);
  EXPECT_TRUE(client.Cancel(id));
  // A second cancel, or one with an id that was not handed out, returns false and changes nothing.
  EXPECT_FALSE(client.Cancel(id));
  EXPECT_FALSE(client.Cancel(id + 100));
  EXPECT_EQ(client.pendingCount(), 0u);
  // Well past the time-out: a live request would have failed by now.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(450);
  while (std::chrono::steady_clock::now() < until) TickFrames(client, 1);
  EXPECT_TRUE(answers.got.empty());
}

TEST(HttpClientTest, CallbacksMayStartAndCancelRequests) {
  LoopbackServer server(LoopbackServer::Response(200, "again"));
  HttpClient client;
  Answers second;
  std::optional<HttpClient::RequestId> cancelledFromCallback;
  int firstCalls = 0;
  int doomedCalls = 0;
  HttpClient::RequestId doomed = 0;
  client.Get(server.Url("/1"), [&](const HttpResult& r) {
    ++firstCalls;
    client.Get(server.Url("/2"), second.Sink());
    // `doomed` is captured by reference and read when the callback runs inside Tick, by which time
    // the assignment below has given it the real id.
    cancelledFromCallback = client.Cancel(doomed);
  });
  doomed = client.Get("ftp://127.0.0.1/never", [&](const HttpResult&) { ++doomedCalls; });
  // The second answer can only come from the request started inside the first callback, so this
  // also proves that nested Get calls are carried out.
  ASSERT_TRUE(TickUntil(client, [&] { return !second.got.empty(); }));
  TickFrames(client, 5);

  EXPECT_EQ(firstCalls, 1);
  ASSERT_EQ(second.got.size(), 1u);
  EXPECT_EQ(second.got[0].body, "again");
  ASSERT_TRUE(cancelledFromCallback.has_value());
  // Either the doomed request was still waiting (cancel succeeds, never called)
  // or it was already answered (called once, cancel fails) — never both.
  EXPECT_EQ(doomedCalls + (*cancelledFromCallback ? 1 : 0), 1);
}

TEST(HttpClientTest, DestroyingTheClientDropsRequestsInFlight) {
  LoopbackServer server("", LoopbackServer::Mode::Silent);
  // Lives outside the client's scope, so a callback made during destruction would still have a
  // valid counter to raise.
  int calls = 0;
  {
    HttpClient client;
    client.Get(server.Url(), [&](const HttpResult&) { ++calls; });
    ASSERT_TRUE(TickUntil(client, [&] { return server.connections() == 1; }));
  }
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace lp
