#pragma once
// The one message popup: a title, a text, and one confirm button or confirm and
// cancel; optionally a layout with a native-ad frame when an ad is ready.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "shell/UIBaseComponent.h"

namespace lp {

class Image;
class Text;

enum class TipsPopUpType { OneConfrimButton = 1, TwoConfrinAndCancelButton = 2 };

class Tips_PopupComponent : public UIBaseComponent {
 public:
  using Action = std::function<void()>;
  void InitViewInfo() override;
  void OnClose() override;
  void SetData(const std::string& context, int tipstype, bool showAds, const std::string& titletext,
               Action confrimcomplete, Action cancelcomplete);

  int TipType() const { return tipType; }
  void SetTipType(int type);
  void SetAdsTipsType(int type);
  bool ShowAds() const;
  void SetShowAds(bool show);
  bool canClick = false;
  bool needShowAds = false;
  int ads_Width = 0, ads_Height = 0;
  Vec2 pos_Ads;

 private:
  void BindButton(GameObject* button, bool confirm);
  void OnButton(GameObject* button, bool confirm);
  void ShowNativeAd();
  void Open(bool withAds, const std::string& context, int tipstype, const std::string& title);
  int tipType = 1;
  Color color_MaskInit;
  Image* mask = nullptr;
  GameObject *bg = nullptr, *hadAds = nullptr, *adsNative = nullptr;
  Action confirmEvent, cancelEvent;
  long long showCount_ = 0;  // numbers each SetData; a click of an earlier showing closes nothing
};

struct TipsSystem {
  // Shows the popup; an empty title shows the default title (message 10029).
  static Tips_PopupComponent* ShowTips(const std::string& context, TipsPopUpType tipstype, bool showAds,
                                       const std::string& titletext, std::function<void()> confrimcomplete,
                                       std::function<void()> cancelcomplete, std::function<void()> closecomplete);
};

}  // namespace lp
