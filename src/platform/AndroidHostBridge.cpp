// The Android side of the host bridge: each call opens the host activity's
// class through JNI, calls its static method and releases the handle. Built
// only for Android; the desktop build uses DesktopHost.
#ifdef __ANDROID__
#include <jni.h>

#include <SDL_system.h>

#include "platform/HostBridge.h"

namespace lp {
namespace {

std::string Signature(const std::vector<HostArg>& args, const char* ret) {
  std::string sig = "(";
  for (auto& a : args) {
    if (std::holds_alternative<std::string>(a)) sig += "Ljava/lang/String;";
    else if (std::holds_alternative<int>(a)) sig += "I";
    else sig += "Z";
  }
  return sig + ")" + ret;
}

class AndroidHostBridge : public HostBridge {
 public:
  void Call(const std::string& method, const std::vector<HostArg>& args) override { Invoke(method, args, false); }
  bool CallBool(const std::string& method, const std::vector<HostArg>& args) override {
    return Invoke(method, args, true);
  }

 private:
  bool Invoke(const std::string& method, const std::vector<HostArg>& args, bool wantBool) {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (!env) return false;
    std::string cls = kHostActivityClass;
    for (auto& c : cls) if (c == '.') c = '/';
    jclass klass = env->FindClass(cls.c_str());
    if (!klass) { env->ExceptionClear(); return false; }
    jmethodID id = env->GetStaticMethodID(klass, method.c_str(), Signature(args, wantBool ? "Z" : "V").c_str());
    bool result = false;
    if (id) {
      std::vector<jvalue> values(args.size());
      std::vector<jstring> strings;
      for (size_t i = 0; i < args.size(); ++i) {
        if (auto* s = std::get_if<std::string>(&args[i])) {
          strings.push_back(env->NewStringUTF(s->c_str()));
          values[i].l = strings.back();
        } else if (auto* n = std::get_if<int>(&args[i])) {
          values[i].i = *n;
        } else {
          values[i].z = std::get<bool>(args[i]);
        }
      }
      if (wantBool) result = env->CallStaticBooleanMethodA(klass, id, values.data());
      else env->CallStaticVoidMethodA(klass, id, values.data());
      for (auto s : strings) env->DeleteLocalRef(s);
    }
    if (env->ExceptionCheck()) env->ExceptionClear();
    env->DeleteLocalRef(klass);
    return result;
  }
};

AndroidHostBridge g_android;
struct Install { Install() { HostBridge::SetCurrent(&g_android); } } g_install;

}  // namespace
}  // namespace lp
#endif
