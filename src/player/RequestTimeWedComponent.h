#pragma once
// The network time request: one web GET of the time service, whose answer
// "name=value" carries the current Unix milliseconds. A manager on the scene
// root (Instan). The service's address is a setting (the desktop host's
// "timeUrl"); an address without a path gets the service's own path
// "/cgi-bin/gts/time5a.pr?a=". Each request waits at most TimeoutSeconds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace lp {

class RequestTimeWedComponent : public Component {
 public:
  static RequestTimeWedComponent* Instan;
  static constexpr const char* kServicePath = "/cgi-bin/gts/time5a.pr?a=";
  // Seconds a request may take before it counts as failed.
  static float TimeoutSeconds;

  // The address setting, read by each instance when attached ("" = no service).
  static void SetServiceUrl(const std::string& url);
  static const std::string& ServiceUrl();
  // The endpoint for an address setting: the address itself when it has a
  // path, else the address plus kServicePath; "" stays "".
  static std::string EndpointFor(const std::string& address);

  void Awake() override;
  void OnDestroy() override;  // forgets requests in flight: their callbacks never come

  bool HasService() const { return !reqWedUrl.empty(); }
  // Starts one GET and calls `complete` once, on the main thread, with the
  // answer's milliseconds, or -1 after a failure, a time-out or an answer
  // without a number after "=". Each request keeps its own callback, so two
  // callers asking at the same time are both answered.
  void Req_CurrentTimerStamp(std::function<void(int64_t)> complete);
  size_t pendingCount() const { return inFlight_.size(); }

  std::string reqWedUrl;                      // the endpoint
  std::function<void(int64_t)> reqComplete;   // the callback of the latest request
  std::vector<std::string> reqStrs;           // the parts of the last answer, split at "="

 private:
  std::vector<int> inFlight_;  // HttpClient request ids
};

}  // namespace lp
