#pragma once
// The network time service as a slow network serves it: every request waits
// until the test calls Release(), which answers all waiting requests with the
// device clock's current time. A test thus decides in which order a time
// answer and the player's taps arrive. Give Url() to the desktop host as
// "timeUrl". While it lives, a request may wait a minute before it counts as
// failed, so a slow test machine never turns a held answer into a time-out.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "player/RequestTimeWedComponent.h"
#include "player/SystemTimeHelper.h"
#include "support/LoopbackServer.h"

namespace lp::test {

class SlowTimeService {
 public:
  SlowTimeService()
      : server_(LoopbackServer::Response(200, "t=0"), LoopbackServer::Mode::Hold),
        savedTimeout_(RequestTimeWedComponent::TimeoutSeconds) {
    RequestTimeWedComponent::TimeoutSeconds = 60;
  }
  ~SlowTimeService() { RequestTimeWedComponent::TimeoutSeconds = savedTimeout_; }
  SlowTimeService(const SlowTimeService&) = delete;
  SlowTimeService& operator=(const SlowTimeService&) = delete;

  std::string Url() const { return server_.Url(""); }
  // Requests that have reached the service and wait for their answer.
  int waiting() const { return server_.waiting(); }
  // Answers the `count` oldest waiting requests (all when negative) with the
  // current time, oldest first; returns how many.
  int Release(int count = -1) {
    server_.Answer(200, "t=" + std::to_string(SystemTimeHelper::DeviceNow() * 1000));
    return server_.Release(count);
  }
  // From now on the service answers at once.
  void AnswerAtOnce() {
    server_.Answer(200, "t=" + std::to_string(SystemTimeHelper::DeviceNow() * 1000));
    server_.StopHolding();
  }

 private:
  LoopbackServer server_;
  float savedTimeout_;
};

// A game fixture (one with a virtual TimeUrl(), given to the desktop host)
// whose time service is slow. Answers travel through a real socket, so the
// waits for them give up only when both the game time asked for and ten
// seconds on the wall have passed: a busy machine delays the answer, never
// the test's verdict.
template <class Fixture>
class WithSlowTime : public Fixture {
 protected:
  std::string TimeUrl() const override { return time.Url(); }
  // Runs frames until `done` holds; false when the limits passed first.
  bool FramesUntil(const std::function<bool()>& done, float gameSeconds) {
    const auto wallLimit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int frame = 0;; ++frame) {
      if (done()) return true;
      if (frame >= static_cast<int>(gameSeconds * 60) && std::chrono::steady_clock::now() > wallLimit) return false;
      this->Frames(1);
      if (frame >= static_cast<int>(gameSeconds * 60)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Runs frames, letting every time answer through, until `done` holds.
  bool AnswerUntil(const std::function<bool()>& done, float gameSeconds) {
    return FramesUntil([&] {
      time.Release();
      return done();
    }, gameSeconds);
  }
  // No time request is out: none waits at the service, none is on its way.
  bool AllAnswered() const { return time.waiting() == 0 && RequestTimeWedComponent::Instan->pendingCount() == 0; }
  // Waits until `count` requests wait at the service.
  void WaitForRequests(int count) {
    ASSERT_TRUE(FramesUntil([&] { return time.waiting() >= count; }, 0)) << time.waiting() << " waiting";
  }
  // Answers the `count` oldest waiting requests and runs frames until the game has them.
  void AnswerOldest(int count) {
    const size_t before = RequestTimeWedComponent::Instan->pendingCount();
    ASSERT_EQ(time.Release(count), count);
    ASSERT_TRUE(FramesUntil([&] { return RequestTimeWedComponent::Instan->pendingCount() + count <= before; }, 0));
  }
  SlowTimeService time;
};

}  // namespace lp::test
