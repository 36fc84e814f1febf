#pragma once
// The answer to one web request, handed to its callback on the main thread.
#include <string>

namespace lp {

struct HttpResult {
  // True only for a completed transfer with an HTTP status below 400.
  bool ok = false;
  // The server's status line code; 0 when no answer arrived (time-out, refused, DNS).
  long httpStatus = 0;
  // The answer's body (also kept for an error status); at most HttpClient::kMaxBodyBytes.
  std::string body;
  // Why the request failed; empty when ok.
  std::string error;
};

}  // namespace lp
