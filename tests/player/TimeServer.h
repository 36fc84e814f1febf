#pragma once
// A stand-in for the public time service: the loopback server answering "t=0"
// until told otherwise, addressed without a path (the time helper adds its own).
#include "support/LoopbackServer.h"

namespace lp::test {

class TimeServer : public LoopbackServer {
 public:
  TimeServer() : LoopbackServer(Response(200, "t=0")) {}
  std::string Url() const { return LoopbackServer::Url(""); }
};

}  // namespace lp::test
