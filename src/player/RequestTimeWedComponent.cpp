/*
 * Asks a web service for the current time and hands the parsed milliseconds to the caller's
 * callback. Awake fixes the endpoint from the shared address setting, each request adds its id to
 * inFlight_, and its answer removes that id. OnDestroy cancels what is left, because the answer
 * handlers hold a pointer to this component.
 */
#include "player/RequestTimeWedComponent.h"

#include <algorithm>

#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "player/SaveEncoding.h"
#include "player/TimeAnswer.h"
#include "shell/Log.h"

namespace lp {

RequestTimeWedComponent* RequestTimeWedComponent::Instan = nullptr;
float RequestTimeWedComponent::TimeoutSeconds = 5;

namespace {
std::string& Setting() {
  static std::string url;
  return url;
}
}  // namespace

void RequestTimeWedComponent::SetServiceUrl(const std::string& url) { Setting() = url; }
const std::string& RequestTimeWedComponent::ServiceUrl() { return Setting(); }

std::string RequestTimeWedComponent::EndpointFor(const std::string& address) {
  if (address.empty()) return {};
  size_t scheme = address.find("://");
  size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  size_t path = address.find_first_of("/?", hostStart);
  if (path == std::string::npos) return address + kServicePath;
  if (address.compare(path, std::string::npos, "/") == 0) return address.substr(0, path) + kServicePath;
  return address;
}

void RequestTimeWedComponent::Awake() {
  reqWedUrl = EndpointFor(ServiceUrl());
  Instan = this;
}

void RequestTimeWedComponent::OnDestroy() {
  if (Engine* e = Engine::Current())
    for (int id : inFlight_) e->http().Cancel(id);
  inFlight_.clear();
  // A newer instance may have taken the pointer already; then it stays.
  if (Instan == this) Instan = nullptr;
}

void RequestTimeWedComponent::Req_CurrentTimerStamp(std::function<void(int64_t)> complete) {
  reqComplete = complete;
  Engine* engine = Engine::Current();
  // Without an engine or endpoint the callback runs with -1 before this call returns.
  if (!engine || reqWedUrl.empty()) {
    if (complete) complete(-1);
    return;
  }
  // The id is known only after Get returns; the answer never comes inside Get.
  auto id = std::make_shared<int>(0);
  *id = engine->http().Get(
      reqWedUrl,
      [this, id, complete = std::move(complete)](const HttpResult& result) {
        inFlight_.erase(std::remove(inFlight_.begin(), inFlight_.end(), *id), inFlight_.end());
        int64_t ms = -1;
        if (result.ok) {
          reqStrs.clear();
          for (std::string_view part : save::Split(result.body, '=')) reqStrs.emplace_back(part);
          ms = ParseTimeAnswer(result.body);
          if (ms < 0) Log::LogErr("网络时间的回复无法读取: " + result.body.substr(0, 80));
        } else {
          Log::LogErr("网络时间请求失败: " + result.error);
        }
        // Runs last: the id is already out of inFlight_, and no member is touched afterwards.
        if (complete) complete(ms);
      },
      TimeoutSeconds);
  inFlight_.push_back(*id);
}

}  // namespace lp
