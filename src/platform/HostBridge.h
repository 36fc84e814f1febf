#pragma once
// Calls into the host activity (static methods by name, with string, integer or
// boolean arguments). The host answers later by sending a method name and one
// string to the scene root (see HostReplies). Two sides: the Android host,
// reached through JNI (AndroidHostBridge, Android builds only), and the desktop
// host, which plays the host's part on a computer (DesktopHost).
#include <string>
#include <variant>
#include <vector>

namespace lp {

using HostArg = std::variant<std::string, int, bool>;

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  static HostBridge* Current();
  static void SetCurrent(HostBridge* bridge);

  // False when the call did not reach the host: the host raised an error or
  // has no such method (the bridge logs the host's own words). A request whose
  // answer the caller awaits then has no answer coming.
  virtual bool Call(const std::string& method, const std::vector<HostArg>& args = {}) = 0;
  // A call answered at once with a boolean ("getSwichState").
  virtual bool CallBool(const std::string& method, const std::vector<HostArg>& args = {}) = 0;
};

// The host activity's class, as the host is installed on the device.
inline constexpr const char* kHostActivityClass = "com.mirabelt.lanternpantryvale.free.HostActivity";
// The game's page in the store, opened by the five-star rating on the Google
// line. The host activity has no call for it: the bridge opens it itself.
inline constexpr const char* kStorePageMethod = "openStorePage";
inline constexpr const char* kStorePageUrl = "https://play.google.com/store/apps/details?id=com.mirabelt.lanternpantryvale.free";

}  // namespace lp
