// On Android the host bridge is the JNI one, on the SDL activity's Java
// environment; the desktop build uses DesktopHost instead.
#ifdef __ANDROID__
#include "engine/runtime/DeviceServices.h"
#include "platform/JniHostBridge.h"
#include "shell/GameConst.h"
#include "shell/Log.h"

namespace lp {
namespace {

JniHostHooks AndroidHooks() {
  JniHostHooks hooks;
  hooks.env = [] { return static_cast<JNIEnv_*>(device::AndroidJniEnv()); };
  hooks.openUrl = [](const std::string& url) {
    std::string why;
    if (device::OpenUrl(url, &why)) return true;
    Log::LogErr("无法打开网页: " + url + " " + why);
    return false;
  };
  hooks.googleLine = [] { return GameConst::Is_OnLine_Google(); };
  return hooks;
}

JniHostBridge g_android{AndroidHooks()};
struct Install { Install() { HostBridge::SetCurrent(&g_android); } } g_install;

}  // namespace
}  // namespace lp
#endif
