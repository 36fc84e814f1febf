/*
 * Gathers the literal strings used in calls to the host and in comparisons with its answers, so
 * that they are spelled in one place. They are plain C strings: comparing one with a std::string
 * compares the text, while == between two of them would compare pointers. A changed value still
 * compiles but no longer matches the other side.
 */
#pragma once
// Strings passed to the host for ad types, pages and remote switches.
namespace lp {

// AndroidAdsComponent compares Ads_Video with the type in the host's video answers, so the host
// has to send exactly this text.
struct AdsType {
  static constexpr const char* Ads_Icon = "Ads_Icon";
  static constexpr const char* Ads_More = "Ads_More";
  static constexpr const char* Ads_Banner = "Ads_Banner";
  static constexpr const char* Ads_Native = "Ads_Native";
  static constexpr const char* Ads_Interstitial = "Ads_Interstitial";
  static constexpr const char* Ads_Video = "Ads_Video";
};

// The value does not always follow the member's name: PAGE_FAIL is "failed".
struct AdsPageType {
  static constexpr const char* PAGE_GIFT = "gift";
  static constexpr const char* PAGE_HOME = "home";
  static constexpr const char* PAGE_MAIN = "main";
  static constexpr const char* PAGE_PAUSE = "pause";
  static constexpr const char* PAGE_EXIT = "exit";
  static constexpr const char* PAGE_LOADING = "loading";
  static constexpr const char* PAGE_SWITCHIN = "switchin";
  static constexpr const char* PAGE_APPOUT = "appout";
  static constexpr const char* PAGE_SUCCESS = "success";
  static constexpr const char* PAGE_FAIL = "failed";
};

struct Ads_ChinaInterstitialType {
  static constexpr const char* PAGE_Splash = "splash";
  static constexpr const char* PAGE_Switchin = "switchin";
  static constexpr const char* PAGE_Pay = "pay";
  static constexpr const char* PAGE_Exit = "exit";
  static constexpr const char* PAGE_Noaction = "noaction";
  static constexpr const char* PAGE_Menu = "menu";
  static constexpr const char* PAGE_Bank = "bank";
  static constexpr const char* PAGE_Shop = "shop";
  static constexpr const char* PAGE_Back = "back";
  static constexpr const char* PAGE_Save = "save";
  static constexpr const char* PAGE_Photo = "photo";
  static constexpr const char* PAGE_Loading = "loading";
  static constexpr const char* PAGE_Signin = "signin";
};

struct Ads_ChinaVideoType {
  static constexpr const char* PAGE_Gift = "gift";
  static constexpr const char* PAGE_FreeCoin = "freeCoin";
  static constexpr const char* PAGE_FreeDial = "freeDial";
  static constexpr const char* PAGE_FreeFood = "freeFood";
};

struct Ads_ChinaInterstitialVideoAdType {
  static constexpr const char* PAGE_Pig = "pig";
  static constexpr const char* PAGE_Pause = "pause";
};

// The value is what a switch lookup sees, not the member's name: with OpenTurntable as the key,
// the desktop settings need an entry called "littlegame".
struct SwitchStateType {
  static constexpr const char* Appraise = "showMarket";
  static constexpr const char* AboutUs = "kefu";
  static constexpr const char* WeChat = "wechat";
  static constexpr const char* Share = "share";
  static constexpr const char* OpenTurntable = "littlegame";
  static constexpr const char* JudagePay = "pay_estimate";
};

}  // namespace lp
