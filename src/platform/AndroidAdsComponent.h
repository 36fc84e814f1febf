#pragma once
// The game's one front to the host's ads and services. It picks the host call
// and its arguments by distribution line and keeps the callbacks the host's
// answers complete (a pending callback is replaced by the next request of its kind).
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/ViewAds.h"

namespace lp {

class AndroidAdsComponent : public Component, public ViewAds {
 public:
  static AndroidAdsComponent* Instan;
  using Action = std::function<void()>;
  using BoolAction = ViewAds::BoolAction;

  void Awake() override;
  void OnDestroy() override;

  void GameStart();
  void GameOver() override;
  void ForParentEmail();
  void Show_Ads_Interstitial(bool isHome, const std::string& scenceType) override;
  void Show_Ads_ChinaInterstitialVideoAdType(const std::string& page);
  void Hidle_Ads_Interstitial() override;
  void Show_Ads_Video(const std::string& senceType, Action closecomplete, Action finshComplete);
  void Had_Ads_Video(const std::string& scenceType, BoolAction complete);
  void Had_Ads_More(BoolAction complete);
  void Had_Ads_Native(BoolAction complete) override;
  void Show_Ads_Native(int width, int height, int x, int y) override;
  void Hidle_Ads_Native() override;
  void Show_Ads_Icon(int width, int height, int x, int y);
  void Hidle_Ads_Icon() override;
  void Show_Ads_More();
  void Show_Ads_Banner();
  void Hidle_Ads_Banner();
  void showUserCenter();
  bool GetSwithcState(const std::string& key);
  void UserAppraise(Action complete);
  void CapyContext(const std::string& text, BoolAction complete);
  void JumpWeChat();
  void JumpQQGroup();
  void JumpEmail(const std::string& url);
  void JumpCallPhone(const std::string& phoneNum);
  void OnShowPrivacyPolicy();

  // Host callbacks (also reachable by name through SendMessage).
  void On_AdsRewarded(const std::string& type);
  void On_Rewarded(const std::string& type);
  void On_AdsClosed(const std::string& type);
  void On_Barring_Ads(const std::string& type);
  void On_HadVideoAds(const std::string& answer);
  void On_HadMoreAds(const std::string& answer);
  void On_HadNativeAds(const std::string& answer);
  void On_CloseBannerComplete(const std::string& count);
  void On_CopyContextComplete(const std::string& answer);
  void On_GetWritePhoneStateComplete(const std::string& answer);
  void On_UserAppraiseComplete(const std::string& ignored);

  bool videoPlayFinsh = false;
  std::string javaClassFullName_Google, javaClassFullName_CN;

 private:
  // False when the host could not take the call; its error is logged by the bridge.
  bool Call(const std::string& method, const std::vector<std::variant<std::string, int, bool>>& args = {});
  static void RunOnce(Action& fn);
  static void RunOnce(BoolAction& fn, bool value);
  Action event_AdsClose, event_AdsPlayFinsh, event_AppraiseComplete;
  BoolAction event_HadVideoAds, event_HadMoreAds, event_HadNativeAds, event_CopyContextComplete;
};

}  // namespace lp
