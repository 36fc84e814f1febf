// The Android side of the host bridge, run against a Java environment of our
// own: a host activity class that declares the host's static methods, records
// each call with its arguments and can throw. The same list of methods is held
// against the desktop host, so both sides take exactly the host's calls.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <cstdarg>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/DesktopHost.h"
#include "platform/HostMethods.h"
#include "platform/JniHostBridge.h"
#include "shell/GameConst.h"
#include "support/TestSupport.h"
#include "PlatformFixture.h"

namespace lp {
namespace {

// ------------------------------------------------------------ the fake Java side

struct JavaObject {
  // Says what the fake object stands for. The JNI handle types are pointers to these objects in
  // disguise, and Obj turns a handle back.
  enum Kind { Class, String, Throwable, Method } kind;
  std::string text;  // class name, string chars, exception words, method name+signature
};

// The state behind the fake JNI functions. They are plain function pointers that cannot capture a
// test's object, so they reach it through g_java.
struct FakeJava {
  std::set<std::string> declared;  // "name(signature)" of the host activity's static methods
  std::vector<std::string> received;  // "name(signature) args..." per call
  // The bare name, without a signature; while it is empty no method throws.
  std::string throwFrom;             // a method that throws when called
  bool switchAnswer = true;
  // Also listed in localRefs until it is released, so clearing the exception alone does not settle
  // it.
  JavaObject* pending = nullptr;     // the pending exception
  std::set<JavaObject*> localRefs;
  int findClassCalls = 0;

  // Whatever JNI would return as a local reference is entered in localRefs, and the bridge has to
  // give it back through DeleteLocalRef. Method ids are not references and stay out.
  JavaObject* Make(JavaObject::Kind kind, std::string text) {
    auto* o = new JavaObject{kind, std::move(text)};
    if (kind != JavaObject::Method) localRefs.insert(o);
    return o;
  }
  ~FakeJava() {
    for (JavaObject* o : localRefs) delete o;
    for (JavaObject* m : methods) delete m;
  }
  std::vector<JavaObject*> methods;  // method ids live as long as the class
};

// Set in SetUp and cleared in TearDown; the functions below work only in between.
FakeJava* g_java = nullptr;

JavaObject* Obj(void* p) { return static_cast<JavaObject*>(p); }

jclass JFindClass(JNIEnv*, const char* name) {
  ++g_java->findClassCalls;
  const std::string host = std::string(kHostActivityClass);
  // JNI looks classes up with slashes, so the dots of the constant are replaced before the
  // comparison.
  std::string slashed = host;
  std::replace(slashed.begin(), slashed.end(), '.', '/');
  if (name == slashed || std::string(name) == "java/lang/Object")
    return reinterpret_cast<jclass>(g_java->Make(JavaObject::Class, name));
  // As in real JNI, a failed lookup returns null and also leaves an exception pending, and the
  // bridge has to deal with both.
  g_java->pending = g_java->Make(JavaObject::Throwable, std::string("java.lang.NoClassDefFoundError: ") + name);
  return nullptr;
}

jmethodID JGetStaticMethodID(JNIEnv*, jclass, const char* name, const char* sig) {
  // Name and signature must match together: "gameOver" and "()V" give the key "gameOver()V".
  const std::string key = std::string(name) + sig;
  if (!g_java->declared.count(key)) {
    g_java->pending = g_java->Make(JavaObject::Throwable, "java.lang.NoSuchMethodError: " + key);
    return nullptr;
  }
  g_java->methods.push_back(new JavaObject{JavaObject::Method, key});
  return reinterpret_cast<jmethodID>(g_java->methods.back());
}

jmethodID JGetMethodID(JNIEnv*, jclass, const char* name, const char* sig) {
  // Takes any name without a check, as instance methods are needed only to turn a throwable into
  // words.
  g_java->methods.push_back(new JavaObject{JavaObject::Method, std::string(name) + sig});
  return reinterpret_cast<jmethodID>(g_java->methods.back());
}

// Renders the arguments by the method's signature, as the Java side would read them.
std::string Received(const std::string& key, const jvalue* args) {
  std::string out = key;
  // Cuts out what lies between the brackets. In "f(ILjava/lang/String;Z)V" they stand at 1 and 22,
  // so 20 characters are taken; with 7, "a" and true the result is the key followed by 7 "a" true.
  const std::string params = key.substr(key.find('(') + 1, key.find(')') - key.find('(') - 1);
  int i = 0;
  // p walks over characters and i over arguments; they drift apart as soon as a class name takes
  // up many characters.
  for (size_t p = 0; p < params.size(); ++p, ++i) {
    if (params[p] == 'I') out += " " + std::to_string(args[i].i);
    else if (params[p] == 'Z') out += args[i].z ? " true" : " false";
    else {
      out += " \"" + Obj(args[i].l)->text + "\"";
      p = params.find(';', p);
    }
  }
  return out;
}

void Run(jmethodID id, const jvalue* args) {
  const std::string key = reinterpret_cast<JavaObject*>(id)->text;
  // Recorded before the throw, so a call that fails is still seen to have arrived.
  g_java->received.push_back(Received(key, args));
  // Matches the start of the key up to the bracket. Without the bracket, "showInterstitial" would
  // also make "showInterstitialVideoAd" throw.
  if (!g_java->throwFrom.empty() && key.rfind(g_java->throwFrom + "(", 0) == 0)
    g_java->pending = g_java->Make(JavaObject::Throwable, "java.lang.IllegalStateException: no ad network");
}

void JCallStaticVoidMethodA(JNIEnv*, jclass, jmethodID id, const jvalue* args) { Run(id, args); }
jboolean JCallStaticBooleanMethodA(JNIEnv*, jclass, jmethodID id, const jvalue* args) {
  // An answer is returned even when Run has raised an exception, so the bridge must check for the
  // exception before it uses the answer.
  Run(id, args);
  return g_java->switchAnswer ? JNI_TRUE : JNI_FALSE;
}

jobject JCallObjectMethodV(JNIEnv*, jobject self, jmethodID, va_list) {  // toString of a throwable
  // The string is a new local reference of its own, to be released apart from the throwable.
  return reinterpret_cast<jobject>(g_java->Make(JavaObject::String, Obj(self)->text));
}

jstring JNewStringUTF(JNIEnv*, const char* chars) {
  return reinterpret_cast<jstring>(g_java->Make(JavaObject::String, chars));
}
// Points straight into the object's text, so it holds only while the string reference is open, and
// the release below has nothing to free.
const char* JGetStringUTFChars(JNIEnv*, jstring s, jboolean*) { return Obj(s)->text.c_str(); }
void JReleaseStringUTFChars(JNIEnv*, jstring, const char*) {}

void JDeleteLocalRef(JNIEnv*, jobject o) {
  auto* object = Obj(o);
  // A failed ASSERT returns from this function, so an unknown pointer is reported but not deleted.
  ASSERT_EQ(g_java->localRefs.count(object), 1u) << "a reference released twice or never made";
  g_java->localRefs.erase(object);
  // An exception stays pending after its reference is released, so its object must not be freed
  // while pending still points to it.
  if (g_java->pending != object) delete object;
}

jboolean JExceptionCheck(JNIEnv*) { return g_java->pending ? JNI_TRUE : JNI_FALSE; }
// Hands out the reference that Make has entered, which the caller then has to release.
jthrowable JExceptionOccurred(JNIEnv*) { return reinterpret_cast<jthrowable>(g_java->pending); }
void JExceptionClear(JNIEnv*) { g_java->pending = nullptr; }

JNINativeInterface_ MakeFunctions() {
  // Slots not filled below stay null, so a bridge that begins to use another JNI function needs a
  // fake for it here.
  JNINativeInterface_ f{};
  f.FindClass = JFindClass;
  f.GetStaticMethodID = JGetStaticMethodID;
  f.GetMethodID = JGetMethodID;
  f.CallStaticVoidMethodA = JCallStaticVoidMethodA;
  f.CallStaticBooleanMethodA = JCallStaticBooleanMethodA;
  f.CallObjectMethod = nullptr;  // the C++ wrapper calls the va_list form
  f.CallObjectMethodV = JCallObjectMethodV;
  f.NewStringUTF = JNewStringUTF;
  f.GetStringUTFChars = JGetStringUTFChars;
  f.ReleaseStringUTFChars = JReleaseStringUTFChars;
  f.DeleteLocalRef = JDeleteLocalRef;
  f.ExceptionCheck = JExceptionCheck;
  f.ExceptionOccurred = JExceptionOccurred;
  f.ExceptionClear = JExceptionClear;
  return f;
}

// Arguments that fit a signature, and how the Java side reads them back.
std::vector<HostArg> ArgsFor(const std::string& signature) {
  std::vector<HostArg> args;
  int n = 0;
  // Starts at 1 to skip the opening bracket. For "(ILjava/lang/String;Z)V" the arguments are 100,
  // "arg1" and true; the position is part of the value, so swapped arguments show up.
  for (size_t p = 1; signature[p] != ')'; ++p, ++n) {
    if (signature[p] == 'I') args.emplace_back(100 + n);
    else if (signature[p] == 'Z') args.emplace_back(n % 2 == 0);
    else {
      args.emplace_back("arg" + std::to_string(n));
      p = signature.find(';', p);
    }
  }
  return args;
}

// The return type is the last character of the signature: Z for boolean, V for void.
bool ReturnsBool(const HostMethod& m) { return std::string(m.signature).back() == 'Z'; }
bool OnLine(const HostMethod& m, bool google) {
  return m.lines == HostLines::Both || m.lines == (google ? HostLines::Google : HostLines::Chinese);
}

// The host activity's methods, by name: the list the host's Java class declares.
const std::set<std::string> kHostActivityNames = {
    "gameStart", "gameOver", "showParentsMail", "onShowPrivacyPolicy", "showInterstitial",
    "showInterstitialVideoAd", "hidle_Interstitial", "showVideo", "had_Ads_Video", "had_Ads_More", "showMore",
    "had_Ads_Native", "showNative", "showIcon", "hidle_Ads_Native", "hidle_Ads_Icon", "showBanner",
    "hidle_Ads_Banner", "getSwichState", "showUserCenter", "getWechatApi", "getQQgroup", "appraise", "copyContext",
    "getEmailApi", "callPhone", "scanFile", "onShareView"};

// The parameter is true for the Google line and false for the Chinese one, so each TEST_P runs on
// both.
class JniHostBridgeTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    g_java = &java_;
    // Only the methods of the line under test are declared; asking Java for one of the other line
    // would end in NoSuchMethodError.
    for (const HostMethod& m : HostActivityMethods())
      if (OnLine(m, google())) java_.declared.insert(std::string(m.name) + m.signature);
    // In C++ a JNIEnv forwards its calls through this table, which is how the bridge ends up in
    // the fakes.
    env_.functions = &functions_;
  }
  void TearDown() override {
    // Checked after each test of this fixture, so the failing paths must also release their
    // references and clear their exceptions.
    EXPECT_TRUE(java_.localRefs.empty()) << java_.localRefs.size() << " local references left open";
    EXPECT_EQ(java_.pending, nullptr) << "an exception left pending";
    g_java = nullptr;
  }
  bool google() const { return GetParam(); }
  // The hooks capture this, so the bridge must not outlive the test object.
  JniHostBridge Bridge() {
    JniHostHooks hooks;
    hooks.env = [this] { return &env_; };
    hooks.openUrl = [this](const std::string& url) {
      opened_.push_back(url);
      return true;
    };
    hooks.googleLine = [this] { return google(); };
    return JniHostBridge(hooks);
  }

  FakeJava java_;
  JNINativeInterface_ functions_ = MakeFunctions();
  JNIEnv env_{};
  std::vector<std::string> opened_;
};

TEST(HostMethods, TheTableNamesExactlyTheHostActivitysMethods) {
  // A set, since a name may stand in the table more than once with different signatures. Comparing
  // whole sets finds missing names as well as extra ones.
  std::set<std::string> names;
  for (const HostMethod& m : HostActivityMethods()) names.insert(m.name);
  EXPECT_EQ(names, kHostActivityNames);
}

TEST_P(JniHostBridgeTest, EveryHostMethodOfTheLineReachesTheHostWithItsArguments) {
  JniHostBridge bridge = Bridge();
  std::vector<std::string> expected;
  for (const HostMethod& m : HostActivityMethods()) {
    if (!OnLine(m, google())) continue;
    const std::vector<HostArg> args = ArgsFor(m.signature);
    // CallBool returns the host's own answer, so this counts as reached only because switchAnswer
    // starts as true.
    const bool reached = ReturnsBool(m) ? bridge.CallBool(m.name, args) : bridge.Call(m.name, args);
    EXPECT_TRUE(reached) << m.name << m.signature;
    std::string line = std::string(m.name) + m.signature;
    for (const HostArg& a : args) {
      if (auto* s = std::get_if<std::string>(&a)) line += " \"" + *s + "\"";
      else if (auto* n = std::get_if<int>(&a)) line += " " + std::to_string(*n);
      else line += std::get<bool>(a) ? " true" : " false";
    }
    expected.push_back(line);
  }
  // Compares the full lists, so a call that is doubled, lost or out of order fails too.
  EXPECT_EQ(java_.received, expected);
}

TEST_P(JniHostBridgeTest, ABooleanMethodAnswersWhatTheHostSaysOnTheLineThatHasIt) {
  JniHostBridge bridge = Bridge();
  for (bool answer : {false, true}) {
    java_.switchAnswer = answer;
    // The switches are the Chinese line's; the Google line's host has no such method.
    EXPECT_EQ(bridge.CallBool("getSwichState", {std::string("share")}), answer && !google());
  }
}

TEST_P(JniHostBridgeTest, ACallTheHostDoesNotHaveNeverReachesJava) {
  JniHostBridge bridge = Bridge();
  test::LogCapture log;
  const char* otherLineOnly = google() ? "showBanner" : "showMore";
  EXPECT_FALSE(bridge.Call("showRewardedInterstitial", {}));
  EXPECT_FALSE(bridge.Call(otherLineOnly, {}));
  EXPECT_FALSE(bridge.Call("showVideo", {7}));          // the host takes a page name
  EXPECT_FALSE(bridge.CallBool("gameStart", {}));       // a void method asked for an answer
  // The refusal comes before any JNI work: not even the class has been looked up.
  EXPECT_EQ(java_.findClassCalls, 0);
  EXPECT_TRUE(java_.received.empty());
  EXPECT_TRUE(log.Contains("showRewardedInterstitial"));
}

TEST_P(JniHostBridgeTest, AnExceptionInTheHostIsLoggedClearedAndTheCallFails) {
  JniHostBridge bridge = Bridge();
  java_.throwFrom = "showVideo";
  test::LogCapture log;
  EXPECT_FALSE(bridge.Call("showVideo", {std::string("Ads_Video")}));
  EXPECT_TRUE(log.Contains("no ad network"));
  EXPECT_TRUE(bridge.Call("gameStart", {})) << "the next call goes through";
}

TEST_P(JniHostBridgeTest, AnOlderHostWithoutTheMethodFailsTheCall) {
  // Removed from the Java side only. The method table still lists it, so the bridge goes as far as
  // the lookup and meets the Java error there.
  java_.declared.erase("gameOver()V");
  JniHostBridge bridge = Bridge();
  test::LogCapture log;
  EXPECT_FALSE(bridge.Call("gameOver", {}));
  EXPECT_TRUE(log.Contains("NoSuchMethodError"));
}

TEST_P(JniHostBridgeTest, NoJavaEnvironmentFailsTheCall) {
  JniHostHooks hooks;
  // Stands for a thread or moment without a Java environment; the bridge has to notice the null
  // before it makes a JNI call.
  hooks.env = [] { return nullptr; };
  hooks.googleLine = [this] { return google(); };
  JniHostBridge bridge(hooks);
  EXPECT_FALSE(bridge.Call("gameStart", {}));
}

TEST_P(JniHostBridgeTest, TheStorePageOpensThroughTheSystemNotTheHost) {
  JniHostBridge bridge = Bridge();
  EXPECT_TRUE(bridge.Call(kStorePageMethod, {}));
  // The address goes to the openUrl hook, and the hook's true becomes the result of the call.
  EXPECT_EQ(opened_, std::vector<std::string>{kStorePageUrl});
  EXPECT_EQ(java_.findClassCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, JniHostBridgeTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Google" : "Chinese"; });

// ------------------------------------------------------------ the desktop host

class DesktopHostMethodsTest : public test::PlatformFixture {};
class DesktopHostMethodsChineseTest : public test::ChineseLineFixture {};

// The desktop host takes every method the Android host has on the line, and
// nothing else.
void ExpectTakesTheHostsCalls(DesktopHost& host, bool google) {
  for (const HostMethod& m : HostActivityMethods()) {
    if (std::string(m.name) == "gameOver" || std::string(m.name) == "showVideo") continue;  // a question, a card
    const std::vector<HostArg> args = ArgsFor(m.signature);
    if (!OnLine(m, google)) {
      // The same name may exist on this line with another signature that these arguments also fit.
      // The host is then right to take the call, so a refusal is expected only when no such form
      // is found.
      const bool hasOtherForm = FindHostMethod(m.name, args, ReturnsBool(m), google) != nullptr;
      if (!hasOtherForm) {
        EXPECT_FALSE(ReturnsBool(m) ? host.CallBool(m.name, args) : host.Call(m.name, args)) << m.name;
      }
      continue;
    }
    if (ReturnsBool(m)) {
      // The answer may be either value, so the check looks at the record instead, which holds the
      // bare name without the key.
      host.CallBool(m.name, args);
      EXPECT_EQ(host.calls().back(), m.name);
    } else {
      EXPECT_TRUE(host.Call(m.name, args)) << m.name << m.signature;
    }
  }
  EXPECT_FALSE(host.Call("showRewardedInterstitial", {}));
  EXPECT_FALSE(host.Call("showVideo", {7}));
}

TEST_F(DesktopHostMethodsTest, TakesTheGoogleHostsCallsOnly) { ExpectTakesTheHostsCalls(game->host(), true); }
TEST_F(DesktopHostMethodsChineseTest, TakesTheChineseHostsCallsOnly) { ExpectTakesTheHostsCalls(game->host(), false); }

}  // namespace
}  // namespace lp
