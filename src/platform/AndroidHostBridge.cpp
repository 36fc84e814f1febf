// The Android side of the host bridge: each call opens the host activity's
// class through JNI, calls its static method and releases the handle. An error
// raised on the Java side (no such method, an exception thrown by the host) is
// cleared only after it has been logged, and the call answers false, so the
// caller knows no answer is coming. The store page is opened by the system's
// browser or store app, not by the host. Built only for Android; the desktop
// build uses DesktopHost.
#ifdef __ANDROID__
#include <jni.h>

#include <SDL_misc.h>
#include <SDL_system.h>

#include "platform/HostBridge.h"
#include "shell/Log.h"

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

// The pending Java exception in words (its toString), cleared afterwards; "" when none.
std::string TakeException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return {};
  jthrowable error = env->ExceptionOccurred();
  env->ExceptionClear();
  std::string text = "Java exception";
  jclass object = env->FindClass("java/lang/Object");
  jmethodID toString = object ? env->GetMethodID(object, "toString", "()Ljava/lang/String;") : nullptr;
  if (toString && error) {
    auto words = static_cast<jstring>(env->CallObjectMethod(error, toString));
    if (words && !env->ExceptionCheck()) {
      const char* chars = env->GetStringUTFChars(words, nullptr);
      if (chars) text = chars;
      env->ReleaseStringUTFChars(words, chars);
    }
    if (words) env->DeleteLocalRef(words);
  }
  env->ExceptionClear();
  if (object) env->DeleteLocalRef(object);
  if (error) env->DeleteLocalRef(error);
  return text;
}

struct Outcome {
  bool reached = false;  // the host took the call without an error
  bool value = false;    // a boolean method's answer
};

class AndroidHostBridge : public HostBridge {
 public:
  bool Call(const std::string& method, const std::vector<HostArg>& args) override {
    if (method == kStorePageMethod) return OpenStorePage();
    return Invoke(method, args, false).reached;
  }
  bool CallBool(const std::string& method, const std::vector<HostArg>& args) override {
    return Invoke(method, args, true).value;
  }

 private:
  static bool OpenStorePage() {
    if (SDL_OpenURL(kStorePageUrl) == 0) return true;
    Log::LogErr(std::string("无法打开商店页面: ") + SDL_GetError());
    return false;
  }

  static Outcome Invoke(const std::string& method, const std::vector<HostArg>& args, bool wantBool) {
    Outcome out;
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (!env) {
      Log::LogErr("宿主调用失败（没有 JNI 环境）: " + method);
      return out;
    }
    std::string cls = kHostActivityClass;
    for (auto& c : cls) if (c == '.') c = '/';
    jclass klass = env->FindClass(cls.c_str());
    if (!klass) {
      Log::LogErr("宿主调用失败（找不到宿主类）: " + method + " " + TakeException(env));
      return out;
    }
    jmethodID id = env->GetStaticMethodID(klass, method.c_str(), Signature(args, wantBool ? "Z" : "V").c_str());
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
      if (wantBool) out.value = env->CallStaticBooleanMethodA(klass, id, values.data());
      else env->CallStaticVoidMethodA(klass, id, values.data());
      for (auto s : strings) env->DeleteLocalRef(s);
    }
    const std::string error = TakeException(env);  // also NoSuchMethodError when id is null
    env->DeleteLocalRef(klass);
    out.reached = id && error.empty();
    if (!out.reached) {
      Log::LogErr("宿主调用失败: " + method + " " + (error.empty() ? "没有这个方法" : error));
      out.value = false;
    }
    return out;
  }
};

AndroidHostBridge g_android;
struct Install { Install() { HostBridge::SetCurrent(&g_android); } } g_install;

}  // namespace
}  // namespace lp
#endif
