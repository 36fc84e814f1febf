#pragma once
// The Android side of the host bridge: each call finds the host activity's
// class through JNI, calls its static method and releases the handles. Only the
// host activity's own methods (HostMethods.h) are called; any other call is
// refused with a log line before JNI is touched. An error raised on the Java
// side (no such method, an exception thrown by the host) is logged and cleared,
// and the call answers false, so the caller knows no answer is coming. The
// store page is opened by the system, not by the host.
#include <functional>
#include <string>
#include <vector>

#include "platform/HostBridge.h"

struct JNIEnv_;

namespace lp {

struct JniHostHooks {
  std::function<JNIEnv_*()> env;                       // the calling thread's JNI environment
  std::function<bool(const std::string& url)> openUrl;  // false when the system cannot open it
  std::function<bool()> googleLine;                     // which line's host is installed
};

class JniHostBridge : public HostBridge {
 public:
  explicit JniHostBridge(JniHostHooks hooks) : hooks_(std::move(hooks)) {}
  bool Call(const std::string& method, const std::vector<HostArg>& args) override;
  bool CallBool(const std::string& method, const std::vector<HostArg>& args) override;

 private:
  struct Outcome {
    bool reached = false;  // the host took the call without an error
    bool value = false;    // a boolean method's answer
  };
  Outcome Invoke(const std::string& method, const std::vector<HostArg>& args, bool wantBool);
  bool OpenStorePage();
  JniHostHooks hooks_;
};

}  // namespace lp
