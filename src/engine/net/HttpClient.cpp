/*
 * Runs GET requests through one curl multi handle, driven by Tick on the caller's thread. Get
 * hands a request to curl, or files it as answered straight away if it can't start; Tick lets curl
 * work, collects finished transfers and then runs the callbacks. Results reach callers from Tick
 * alone, never from inside Get. In playback mode curl is bypassed: requests are matched by id with
 * answers given through Answer, whichever of the two comes first, and delivered by the same path.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace lp {
namespace {

constexpr const char* kAllowedSchemes = "http,https";
constexpr long kMaxRedirects = 3;

// Several clients may be created, but curl's global set-up runs once per process.
void InitCurlOnce() {
  static std::once_flag once;
  // Never paired with curl_global_cleanup: other code may still hold handles at exit.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) log::Error("net: curl_global_init failed");
  });
}

// Curl keeps pointers to this object and to its error buffer while a transfer lives, so it must
// not change address. It is held by unique_ptr, and moving that between containers leaves the
// object where it is.
struct Request {
  HttpClient::RequestId id = 0;
  std::string url;
  float timeoutSeconds = 0;
  HttpClient::Callback done;
  CURL* easy = nullptr;
  std::string body;
  bool bodyTooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto* req = static_cast<Request*>(user);
  size_t bytes = size * count;
  // Tested before appending, so the body never exceeds the limit; one of exactly kMaxBodyBytes
  // still passes.
  if (req->body.size() + bytes > HttpClient::kMaxBodyBytes) {
    req->bodyTooLarge = true;
    return 0;  // aborts the transfer with CURLE_WRITE_ERROR
  }
  req->body.append(data, bytes);
  return bytes;
}

bool Configure(Request& req) {
  CURL* e = req.easy;
  bool ok = curl_easy_setopt(e, CURLOPT_URL, req.url.c_str()) == CURLE_OK;
  ok &= curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kAllowedSchemes) == CURLE_OK;
  // Redirects are limited separately, or a server could lead the transfer to another scheme.
  ok &= curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes) == CURLE_OK;
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);  // time-outs must not raise SIGALRM
  // Loopback never goes through a proxy from the environment.
  curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");  // the cap below applies to decoded bytes
  // Stops early when the server announces too large a size; AppendBody catches answers whose size
  // isn't known beforehand.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpClient::kMaxBodyBytes));
  curl_easy_setopt(e, CURLOPT_USERAGENT, "LanternPantryVale");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &req);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, req.errorText);
  curl_easy_setopt(e, CURLOPT_PRIVATE, &req);
  if (req.timeoutSeconds > 0) {
    // Curl reads 0 as no time-out, so a tiny positive value is raised to 1 ms: 0.0004 s rounds to
    // 0 and becomes 1, while 0.25 s gives 250.
    long ms = std::max(1L, std::lround(req.timeoutSeconds * 1000.0f));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
  }
  return ok;
}

HttpResult Failure(std::string error, long status = 0, std::string body = {}) {
  HttpResult r;
  r.httpStatus = status;
  r.error = std::move(error);
  r.body = std::move(body);
  return r;
}

// Must run before the easy handle is released, as the status is read from it. The size check comes
// first because an oversized body ends as a plain write error, which would hide the real cause. A
// status of 400 or above is a failure but keeps its body.
HttpResult ResultOf(Request& req, CURLcode code) {
  if (req.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return Failure(fmt::format("answer larger than {} bytes", HttpClient::kMaxBodyBytes));
  if (code == CURLE_OPERATION_TIMEDOUT)
    return Failure(fmt::format("timed out after {:.2f} s", req.timeoutSeconds));
  if (code != CURLE_OK)
    return Failure(req.errorText[0] ? req.errorText : curl_easy_strerror(code));
  long status = 0;
  curl_easy_getinfo(req.easy, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 400) return Failure(fmt::format("HTTP status {}", status), status, std::move(req.body));
  HttpResult r;
  r.ok = true;
  r.httpStatus = status;
  r.body = std::move(req.body);
  return r;
}

}  // namespace

// A request sits in one container at a time: inFlight or held while it waits, then answered, then
// delivering. Only those in inFlight own a curl handle.
struct HttpClient::Impl {
  CURLM* multi = nullptr;
  RequestId lastId = 0;
  std::map<RequestId, std::unique_ptr<Request>> inFlight;
  // Answered requests waiting for their callback within the current Tick, or
  // requests that failed before reaching curl (reported at the next Tick).
  using Answered = std::vector<std::pair<std::unique_ptr<Request>, HttpResult>>;
  Answered answered;
  Answered delivering;  // the batch whose callbacks are running now
  bool ticking = false;
  AnswerTap tap;
  // Playing back recorded answers: requests waiting for theirs, and answers
  // handed over before their request was made.
  bool playback = false;
  std::map<RequestId, std::unique_ptr<Request>> held;
  std::map<RequestId, HttpResult> early;

  // The handle leaves the multi handle before it is cleaned up, as curl requires. Clearing the
  // pointer makes a second call do nothing.
  void Release(Request& req) {
    if (!req.easy) return;
    if (multi) curl_multi_remove_handle(multi, req.easy);
    curl_easy_cleanup(req.easy);
    req.easy = nullptr;
  }

  void Answer(std::unique_ptr<Request> req, HttpResult result) {
    answered.emplace_back(std::move(req), std::move(result));
  }

  void CollectFinished() {
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Request* raw = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
      CURLcode code = msg->data.result;  // read before the handle is removed
      auto it = raw ? inFlight.find(raw->id) : inFlight.end();
      if (it == inFlight.end()) continue;
      std::unique_ptr<Request> req = std::move(it->second);
      inFlight.erase(it);
      HttpResult result = ResultOf(*req, code);
      Release(*req);
      Answer(std::move(req), std::move(result));
    }
  }

  void Deliver() {
    // Callbacks may start or cancel requests; take the batch out first.
    delivering = std::move(answered);
    answered.clear();
    for (size_t i = 0; i < delivering.size(); ++i) {
      Request& req = *delivering[i].first;
      const HttpResult& result = delivering[i].second;
      if (!req.done) continue;  // cancelled by an earlier callback of this batch
      if (!result.ok) log::Warn("net: GET {} failed: {}", req.url, result.error);
      // Taken out before the call, so a callback that cancels its own id gets false and
      // pendingCount no longer counts it.
      auto done = std::move(req.done);
      req.done = nullptr;
      if (tap) tap(req.id, result);
      done(result);
    }
  }

  // Clears the callback instead of erasing the entry, since Deliver may be walking this list by
  // index and holding references into it.
  bool CancelAnswered(Answered& list, RequestId id) {
    for (auto& [req, result] : list) {
      if (req->id == id && req->done) {
        req->done = nullptr;
        return true;
      }
    }
    return false;
  }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  InitCurlOnce();
  impl_->multi = curl_multi_init();
  if (!impl_->multi) log::Error("net: curl_multi_init failed; every request will fail");
}

HttpClient::~HttpClient() {
  // Transfers are detached before the multi handle goes; their callbacks are dropped without being
  // called.
  for (auto& [id, req] : impl_->inFlight) impl_->Release(*req);
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

HttpClient::RequestId HttpClient::Get(const std::string& url, Callback done, float timeoutSeconds) {
  auto req = std::make_unique<Request>();
  // Ids count up from 1 in the order of the Get calls, in playback too. Recorded answers therefore
  // find their requests only if the run makes its calls in the same order.
  req->id = ++impl_->lastId;
  req->url = url;
  req->timeoutSeconds = timeoutSeconds;
  req->done = std::move(done);
  RequestId id = req->id;
  if (impl_->playback) {
    if (auto it = impl_->early.find(id); it != impl_->early.end()) {
      impl_->Answer(std::move(req), std::move(it->second));
      impl_->early.erase(it);
    } else {
      impl_->held.emplace(id, std::move(req));
    }
    return id;
  }
  req->easy = impl_->multi ? curl_easy_init() : nullptr;
  if (!req->easy) {
    // Queued rather than called back here, so the caller has the id before its callback runs.
    impl_->Answer(std::move(req), Failure("could not create a transfer"));
    return id;
  }
  if (!Configure(*req)) {
    impl_->Release(*req);
    impl_->Answer(std::move(req), Failure("could not configure the transfer"));
    return id;
  }
  if (curl_multi_add_handle(impl_->multi, req->easy) != CURLM_OK) {
    // The handle never joined the multi handle, so it is cleaned up directly instead of through
    // Release.
    curl_easy_cleanup(req->easy);
    req->easy = nullptr;
    impl_->Answer(std::move(req), Failure("could not start the transfer"));
    return id;
  }
  impl_->inFlight.emplace(id, std::move(req));
  return id;
}

void HttpClient::SetAnswerTap(AnswerTap tap) { impl_->tap = std::move(tap); }
void HttpClient::PlayBackAnswers() { impl_->playback = true; }

void HttpClient::Answer(RequestId id, HttpResult result) {
  auto it = impl_->held.find(id);
  if (it == impl_->held.end()) {
    // Kept until Get hands out this id; a second early answer for the same id replaces the first.
    impl_->early[id] = std::move(result);
    return;
  }
  impl_->Answer(std::move(it->second), std::move(result));
  impl_->held.erase(it);
}

// Returns true if the callback was still to come and now won't run, and false for an unknown id or
// once the callback has started.
bool HttpClient::Cancel(RequestId id) {
  if (impl_->held.erase(id)) return true;
  auto it = impl_->inFlight.find(id);
  if (it != impl_->inFlight.end()) {
    impl_->Release(*it->second);
    impl_->inFlight.erase(it);
    return true;
  }
  return impl_->CancelAnswered(impl_->answered, id) || impl_->CancelAnswered(impl_->delivering, id);
}

// Answered requests count until their callback starts; cancelled ones, whose callback is empty,
// don't.
std::size_t HttpClient::pendingCount() const {
  std::size_t waiting = 0;
  for (auto* list : {&impl_->answered, &impl_->delivering})
    for (auto& [req, result] : *list)
      if (req->done) ++waiting;
  return impl_->inFlight.size() + impl_->held.size() + waiting;
}

void HttpClient::Tick(float) {
  if (impl_->ticking) return;  // a callback driving the client again
  impl_->ticking = true;
  // Reset even when a callback throws, so the client keeps working.
  struct EndTick {
    Impl& impl;
    ~EndTick() {
      impl.delivering.clear();
      impl.ticking = false;
    }
  } endTick{*impl_};
  // A request enters inFlight only when the multi handle exists, so curl is never driven with a
  // null one.
  if (!impl_->inFlight.empty()) {
    int running = 0;
    CURLMcode mc = curl_multi_perform(impl_->multi, &running);
    if (mc != CURLM_OK) log::Warn("net: curl_multi_perform: {}", curl_multi_strerror(mc));
    impl_->CollectFinished();
  }
  // Stands outside the block above because failed starts and played-back answers arrive with
  // nothing in flight.
  if (!impl_->answered.empty()) impl_->Deliver();
}

}  // namespace lp
