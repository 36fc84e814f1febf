/*
 * Turns the game's ad and service requests into named host calls and hands the host's named
 * answers back to the waiting callbacks. A request stores its callback before calling the host,
 * and the answer arrives later in an On_ method, which normally runs and clears it through
 * RunOnce. Several requests settle the callback themselves when the call is refused, so that the
 * caller is not left waiting. The distribution line decides which calls are made and with which
 * arguments.
 */
#include "platform/AndroidAdsComponent.h"

#include <charconv>

#include "platform/AdsTypes.h"
#include "platform/ChinaBannerControl.h"
#include "platform/HostBridge.h"
#include "shell/GameConst.h"
#include "shell/GameState.h"
#include "shell/Log.h"

namespace lp {

AndroidAdsComponent* AndroidAdsComponent::Instan = nullptr;

namespace {
bool OnAndroid() { return GameConst::IsAndroid(); }
bool Google() { return GameConst::Is_OnLine_Google(); }
}  // namespace

void AndroidAdsComponent::Awake() {
  Instan = this;
  ViewAds::Current = this;
  javaClassFullName_Google = javaClassFullName_CN = kHostActivityClass;
  // Binds a message name to a member function. The name has to be spelled as the host sends it;
  // DesktopHost, for example, only logs a warning when no component on the scene root takes an
  // answer.
  auto reg = [this](const char* name, void (AndroidAdsComponent::*fn)(const std::string&)) {
    RegisterMethod(name, std::function<void(const std::string&)>([this, fn](const std::string& a) { (this->*fn)(a); }));
  };
  reg("On_AdsRewarded", &AndroidAdsComponent::On_AdsRewarded);
  reg("On_Rewarded", &AndroidAdsComponent::On_Rewarded);
  reg("On_AdsClosed", &AndroidAdsComponent::On_AdsClosed);
  reg("On_Barring_Ads", &AndroidAdsComponent::On_Barring_Ads);
  reg("On_HadVideoAds", &AndroidAdsComponent::On_HadVideoAds);
  reg("On_HadMoreAds", &AndroidAdsComponent::On_HadMoreAds);
  reg("On_HadNativeAds", &AndroidAdsComponent::On_HadNativeAds);
  reg("On_CloseBannerComplete", &AndroidAdsComponent::On_CloseBannerComplete);
  reg("On_CopyContextComplete", &AndroidAdsComponent::On_CopyContextComplete);
  reg("On_GetWritePhoneStateComplete", &AndroidAdsComponent::On_GetWritePhoneStateComplete);
  reg("On_UserAppraiseComplete", &AndroidAdsComponent::On_UserAppraiseComplete);
}

void AndroidAdsComponent::OnDestroy() {
  // Cleared only while they still point here, so destroying an older component does not wipe out a
  // newer one that took over in its Awake.
  if (Instan == this) Instan = nullptr;
  if (ViewAds::Current == this) ViewAds::Current = nullptr;
}

// No installed host and a host that refuses the call both give false, so the requests can treat
// the two alike.
bool AndroidAdsComponent::Call(const std::string& method, const std::vector<HostArg>& args) {
  HostBridge* host = HostBridge::Current();
  return host && host->Call(method, args);
}

// The callback is moved out and the slot emptied before it runs. It can therefore store a new
// callback in the same slot without losing it afterwards, and a repeated answer finds nothing to
// run. The explicit nullptr is needed because a moved-from std::function is left in an unspecified
// state.
void AndroidAdsComponent::RunOnce(Action& fn) {
  Action f = std::move(fn);
  fn = nullptr;
  if (f) f();
}

void AndroidAdsComponent::RunOnce(BoolAction& fn, bool value) {
  BoolAction f = std::move(fn);
  fn = nullptr;
  if (f) f(value);
}

void AndroidAdsComponent::GameStart() { if (OnAndroid()) Call("gameStart"); }
void AndroidAdsComponent::GameOver() { if (OnAndroid()) Call("gameOver"); }
void AndroidAdsComponent::ForParentEmail() { if (OnAndroid()) Call("showParentsMail"); }

// On the Google line only a home request reaches the host and scenceType is not used; on the other
// line scenceType is passed on and isHome has no effect.
void AndroidAdsComponent::Show_Ads_Interstitial(bool isHome, const std::string& scenceType) {
  if (!OnAndroid()) return;
  if (Google()) {
    if (isHome) Call("showInterstitial", {std::string(AdsPageType::PAGE_HOME), std::string(AdsType::Ads_Interstitial)});
  } else {
    Call("showInterstitial", {scenceType});
  }
}

void AndroidAdsComponent::Show_Ads_ChinaInterstitialVideoAdType(const std::string& page) {
  if (OnAndroid()) Call("showInterstitialVideoAd", {page});
}

void AndroidAdsComponent::Hidle_Ads_Interstitial() {
  if (OnAndroid() && !Google()) Call("hidle_Interstitial");
}

// Off Android there is no video, so the reward callback runs at once and closecomplete is not
// called.
void AndroidAdsComponent::Show_Ads_Video(const std::string& senceType, Action closecomplete, Action finshComplete) {
  if (!OnAndroid()) {
    if (finshComplete) finshComplete();
    return;
  }
  // Reset so that a reward noted for an earlier video cannot count for this one. Both callbacks
  // must also be stored before the call, since a refused call goes straight to On_Barring_Ads,
  // which uses them up.
  videoPlayFinsh = false;
  event_AdsClose = std::move(closecomplete);
  event_AdsPlayFinsh = std::move(finshComplete);
  // A host that could not take the call never answers: the video counts as barred.
  if (!Call("showVideo", {Google() ? std::string(AdsType::Ads_Video) : senceType})) On_Barring_Ads(AdsType::Ads_Video);
}

void AndroidAdsComponent::Had_Ads_Video(const std::string& scenceType, BoolAction complete) {
  if (!OnAndroid()) {
    if (complete) complete(true);
    return;
  }
  event_HadVideoAds = std::move(complete);
  // The two lines call the method with different arguments, and DesktopHost, for one, includes the
  // arguments in its lookup of the method.
  bool asked = Google() ? Call("had_Ads_Video") : Call("had_Ads_Video", {scenceType});
  if (!asked) RunOnce(event_HadVideoAds, false);
}

void AndroidAdsComponent::Had_Ads_More(BoolAction complete) {
  if (!OnAndroid()) {
    if (complete) complete(true);
    return;
  }
  event_HadMoreAds = std::move(complete);
  if (Google() && !Call("had_Ads_More")) RunOnce(event_HadMoreAds, false);
}

void AndroidAdsComponent::Had_Ads_Native(BoolAction complete) {
  // Counts as running only while the guide is unfinished and ShowGuide is set; either one alone
  // does not hold back native ads.
  bool tutorialRunning = !GameConst::GuideFinsh() && GameState::ShowGuide;
  if (!OnAndroid() || Google() || tutorialRunning) {
    if (complete) complete(false);
    return;
  }
  // The Chinese line asks no host here: the answer comes from whoever calls On_HadNativeAds.
  event_HadNativeAds = std::move(complete);
}

void AndroidAdsComponent::Show_Ads_Native(int w, int h, int x, int y) {
  if (OnAndroid() && Google()) Call("showNative", {w, h, x, y});
}
void AndroidAdsComponent::Hidle_Ads_Native() { if (OnAndroid() && Google()) Call("hidle_Ads_Native"); }
void AndroidAdsComponent::Show_Ads_Icon(int w, int h, int x, int y) { if (OnAndroid()) Call("showIcon", {w, h, x, y}); }
void AndroidAdsComponent::Hidle_Ads_Icon() { if (OnAndroid()) Call("hidle_Ads_Icon"); }
void AndroidAdsComponent::Show_Ads_More() { if (OnAndroid() && Google()) Call("showMore"); }
void AndroidAdsComponent::Show_Ads_Banner() { if (OnAndroid() && !Google()) Call("showBanner"); }
void AndroidAdsComponent::Hidle_Ads_Banner() { if (OnAndroid() && !Google()) Call("hidle_Ads_Banner"); }
void AndroidAdsComponent::showUserCenter() { if (!Google()) Call("showUserCenter"); }

// The Google line and the editor get true without asking. Elsewhere the host decides, and the
// answer is false off Android or when no host is installed.
bool AndroidAdsComponent::GetSwithcState(const std::string& key) {
  if (Google() || GameConst::IsEditor()) return true;
  bool state = false;
  if (OnAndroid())
    if (HostBridge* host = HostBridge::Current()) state = host->CallBool("getSwichState", {key});
  Log::LogInfo(fmt::format("获得开关 swithcType={0}  state={1}", key, state));
  return state;
}

// complete runs only from On_UserAppraiseComplete; the early return and a refused call both end
// without it.
void AndroidAdsComponent::UserAppraise(Action complete) {
  if (Google() || GameConst::IsEditor() || !OnAndroid()) return;
  event_AppraiseComplete = std::move(complete);
  if (!Call("appraise")) event_AppraiseComplete = nullptr;  // no rating happened
}

void AndroidAdsComponent::CapyContext(const std::string& text, BoolAction complete) {
  if (Google() || GameConst::IsEditor() || !OnAndroid()) return;
  event_CopyContextComplete = std::move(complete);
  // A refused call is answered with false here, unlike in UserAppraise, which drops its callback
  // unrun.
  if (!Call("copyContext", {text})) RunOnce(event_CopyContextComplete, false);
}

void AndroidAdsComponent::JumpWeChat() { if (!Google() && !GameConst::IsEditor() && OnAndroid()) Call("getWechatApi"); }
void AndroidAdsComponent::JumpQQGroup() { if (!Google() && !GameConst::IsEditor() && OnAndroid()) Call("getQQgroup"); }
void AndroidAdsComponent::JumpEmail(const std::string& url) {
  if (!Google() && !GameConst::IsEditor() && OnAndroid()) Call("getEmailApi", {url});
}
void AndroidAdsComponent::JumpCallPhone(const std::string& phone) {
  if (!Google() && !GameConst::IsEditor() && OnAndroid()) Call("callPhone", {phone});
}
void AndroidAdsComponent::OnShowPrivacyPolicy() { Call("onShowPrivacyPolicy"); }

// ---------------------------------------------------------------- host answers

void AndroidAdsComponent::On_AdsRewarded(const std::string& type) {
  // Only notes the reward. On the Google line On_AdsClosed pays it out, so this answer has to
  // arrive before the close.
  if (type == AdsType::Ads_Video) videoPlayFinsh = true;
}

void AndroidAdsComponent::On_Rewarded(const std::string& type) {
  // Pays out at once instead of waiting for the close; DesktopHost uses this answer off the Google
  // line and sends On_AdsClosed after it.
  if (type == AdsType::Ads_Video) RunOnce(event_AdsPlayFinsh);
}

void AndroidAdsComponent::On_AdsClosed(const std::string& type) {
  if (type != AdsType::Ads_Video) return;
  if (Google() && videoPlayFinsh) {
    videoPlayFinsh = false;
    RunOnce(event_AdsPlayFinsh);
    event_AdsClose = nullptr;  // exactly one of reward or close per video
    return;
  }
  RunOnce(event_AdsClose);
}

// A video the host cannot play counts as one closed without its reward, so a
// popup that asked for it without checking first is not left waiting.
void AndroidAdsComponent::On_Barring_Ads(const std::string& type) {
  Log::LogErr("没有广告==========>    " + type);
  if (type != AdsType::Ads_Video) return;
  videoPlayFinsh = false;
  // Dropped before the close callback runs, so that if the latter asks for another video, the new
  // reward callback is kept.
  event_AdsPlayFinsh = nullptr;
  RunOnce(event_AdsClose);
}
// Only an exact "Y" means yes; any other text, an empty one included, is a no. The copy answer
// below uses "true" instead.
void AndroidAdsComponent::On_HadVideoAds(const std::string& a) { RunOnce(event_HadVideoAds, a == "Y"); }
void AndroidAdsComponent::On_HadMoreAds(const std::string& a) { RunOnce(event_HadMoreAds, a == "Y"); }
void AndroidAdsComponent::On_HadNativeAds(const std::string& a) { RunOnce(event_HadNativeAds, a == "Y"); }
void AndroidAdsComponent::On_CopyContextComplete(const std::string& a) { RunOnce(event_CopyContextComplete, a == "true"); }
void AndroidAdsComponent::On_GetWritePhoneStateComplete(const std::string& a) {
  Log::LogInfo(fmt::format("写入权限: {}", a == "true"));
}
void AndroidAdsComponent::On_UserAppraiseComplete(const std::string&) { RunOnce(event_AppraiseComplete); }

void AndroidAdsComponent::On_CloseBannerComplete(const std::string& count) {
  int n = 0;
  auto [p, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
  // The whole text must be a number: "2" passes, while "", " 2" and "2x" are logged and dropped.
  // Handing on a made-up 0 would be costly, as CloseBanner takes counts other than 1 and 2 as the
  // end of the banner for this run.
  if (ec != std::errc() || p != count.data() + count.size()) {
    Log::LogErr("横幅关闭次数无法解析: " + count);
    return;
  }
  if (ChinaBannerControl::Instance) ChinaBannerControl::Instance->CloseBanner(n);
}

}  // namespace lp
