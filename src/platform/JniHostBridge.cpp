/*
 * Carries host calls into Java through JNI and turns failures into a log line and a false answer.
 * Call and CallBool share Invoke, which checks the call against the host's method table, takes a
 * JNIEnv from the hooks, looks up the class and method, converts the arguments, makes the call and
 * then collects any Java exception. The store page goes another way, through the openUrl hook.
 */
#include "platform/JniHostBridge.h"

#include <jni.h>

#include "platform/HostMethods.h"
#include "shell/Log.h"

namespace lp {
namespace {

// The pending Java exception in words (its toString), cleared afterwards; "" when none.
std::string TakeException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return {};
  jthrowable error = env->ExceptionOccurred();
  // Must come before the lookups below: JNI does not allow FindClass or CallObjectMethod while an
  // exception is pending.
  env->ExceptionClear();
  std::string text = "Java exception";
  jclass object = env->FindClass("java/lang/Object");
  jmethodID toString = object ? env->GetMethodID(object, "toString", "()Ljava/lang/String;") : nullptr;
  if (toString && error) {
    auto words = static_cast<jstring>(env->CallObjectMethod(error, toString));
    if (words && !env->ExceptionCheck()) {
      if (const char* chars = env->GetStringUTFChars(words, nullptr)) {
        text = chars;
        env->ReleaseStringUTFChars(words, chars);
      }
    }
    if (words) env->DeleteLocalRef(words);
  }
  // The lookups or toString may throw in turn; that second exception is dropped here and the text
  // stays "Java exception".
  env->ExceptionClear();
  if (object) env->DeleteLocalRef(object);
  if (error) env->DeleteLocalRef(error);
  return text;
}

std::string SlashedClassName() {
  // FindClass takes slashes between package names, so "com.mirabelt" becomes "com/mirabelt".
  std::string name = kHostActivityClass;
  for (char& c : name)
    if (c == '.') c = '/';
  return name;
}

// The arguments as JNI values; the strings made for them are released by the caller.
std::vector<jvalue> JniValues(JNIEnv* env, const std::vector<HostArg>& args, std::vector<jstring>& strings) {
  std::vector<jvalue> values(args.size());
  for (size_t i = 0; i < args.size(); ++i) {
    if (auto* s = std::get_if<std::string>(&args[i])) {
      strings.push_back(env->NewStringUTF(s->c_str()));
      values[i].l = strings.back();
    } else if (auto* n = std::get_if<int>(&args[i])) {
      values[i].i = *n;
    } else {
      values[i].z = std::get<bool>(args[i]) ? JNI_TRUE : JNI_FALSE;
    }
  }
  return values;
}

}  // namespace

bool JniHostBridge::Call(const std::string& method, const std::vector<HostArg>& args) {
  // The method table has no row for this name, so Invoke would refuse it.
  if (method == kStorePageMethod) return OpenStorePage();
  return Invoke(method, args, false).reached;
}

bool JniHostBridge::CallBool(const std::string& method, const std::vector<HostArg>& args) {
  // False is either the host's own answer or a call that failed; only the log tells them apart.
  return Invoke(method, args, true).value;
}

bool JniHostBridge::OpenStorePage() {
  if (hooks_.openUrl && hooks_.openUrl(kStorePageUrl)) return true;
  Log::LogErr(std::string("无法打开商店页面: ") + kStorePageUrl);
  return false;
}

JniHostBridge::Outcome JniHostBridge::Invoke(const std::string& method, const std::vector<HostArg>& args,
                                             bool wantBool) {
  Outcome out;
  // Without a googleLine hook the call counts as on the Google line, where a Chinese-only row such
  // as getSwichState is refused.
  const bool google = !hooks_.googleLine || hooks_.googleLine();
  const HostMethod* known = FindHostMethod(method, args, wantBool, google);
  if (!known) {
    Log::LogErr("宿主没有这个方法，未调用: " + method + JniSignature(args, wantBool));
    return out;
  }
  JNIEnv* env = hooks_.env ? hooks_.env() : nullptr;
  if (!env) {
    Log::LogErr("宿主调用失败（没有 JNI 环境）: " + method);
    return out;
  }
  jclass klass = env->FindClass(SlashedClassName().c_str());
  if (!klass) {
    Log::LogErr("宿主调用失败（找不到宿主类）: " + method + " " + TakeException(env));
    return out;
  }
  jmethodID id = env->GetStaticMethodID(klass, known->name, known->signature);
  if (id) {
    std::vector<jstring> strings;
    std::vector<jvalue> values = JniValues(env, args, strings);
    if (wantBool) out.value = env->CallStaticBooleanMethodA(klass, id, values.data()) == JNI_TRUE;
    else env->CallStaticVoidMethodA(klass, id, values.data());
    // The call may have left an exception pending; DeleteLocalRef is among the few JNI functions
    // allowed in that state.
    for (jstring s : strings)
      if (s) env->DeleteLocalRef(s);
  }
  const std::string error = TakeException(env);  // also NoSuchMethodError when id is null
  env->DeleteLocalRef(klass);
  out.reached = id && error.empty();
  if (!out.reached) {
    Log::LogErr("宿主调用失败: " + method + " " + (error.empty() ? "没有这个方法" : error));
    // A boolean returned by a call that threw has no meaning, so it is reset for CallBool.
    out.value = false;
  }
  return out;
}

}  // namespace lp
