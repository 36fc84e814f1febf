#pragma once
// Web GET requests as step-wise tasks of the main loop. Transfers progress only
// inside Tick (non-blocking), and every request's callback is called exactly once,
// from inside Tick, unless the request was cancelled first. No threads of our own.
//
// Failures (time-out, DNS failure, refused connection, HTTP status >= 400, an
// answer larger than kMaxBodyBytes, a scheme other than http/https) are reported
// through the same callback with ok == false and an error text.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpResult.h"
#include "engine/scene/Scene.h"

namespace lp {

class HttpClient : public FrameService {
 public:
  using RequestId = int;  // > 0; 0 is never a valid id
  using Callback = std::function<void(const HttpResult&)>;
  // A larger answer fails, so a broken or hostile server cannot exhaust memory.
  static constexpr std::size_t kMaxBodyBytes = 64 * 1024;

  HttpClient();
  ~HttpClient() override;  // drops requests in flight without calling them back
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET of `url`. timeoutSeconds bounds the whole transfer (connect
  // included); 0 or less means no time-out.
  RequestId Get(const std::string& url, Callback done, float timeoutSeconds = 5);
  // Forgets a request; its callback will not be called. False when unknown or already answered.
  bool Cancel(RequestId id);
  // Requests whose callback is still to come.
  std::size_t pendingCount() const;

  // Recording and replaying a run's answers. The tap sees every answer (the
  // request's id and its result) just before its callback runs.
  using AnswerTap = std::function<void(RequestId, const HttpResult&)>;
  void SetAnswerTap(AnswerTap tap);
  // From now on no request reaches the network: each waits for Answer().
  void PlayBackAnswers();
  // Hands a recorded answer to request `id`, delivered at the next Tick (or,
  // for a request not made yet, at the first Tick after it is made).
  void Answer(RequestId id, HttpResult result);

  void Tick(float dt) override;
  int Order() const override { return 10; }  // early, so answers can start this frame's tweens

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lp
