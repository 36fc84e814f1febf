#pragma once
// The receive-gold popup: a fixed amount of gold (15 from both callers) paid
// for watching a rewarded video (page "freeCoin"). Opened from the counter's
// video button (isMainEnter true: the video starts without an availability
// check and the counter is shown again on close) and from the menu when a
// locked dish costs more than the player owns (the menu stays open below).
// Starting a video writes the bag's LastReceiveGoldTimeStamp, which pauses the
// counter's video button for 120 s, whether or not the video is watched.
// One showing pays its amount at most once.
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "shell/UIBaseComponent.h"

namespace lp {

class Button;
class Image;
class Text;

class Tips_ReceiveGoldComponent : public UIBaseComponent {
 public:
  static constexpr float kLightDegreesPerSecond = -75.0f;  // clockwise
  static constexpr float kHideCurrencyDelay = 0.5f;        // seconds after the coins land
  static constexpr int kNoVideoText = 10000;     // err_AdsIsNull
  static constexpr int kClosedEarlyText = 10072;  // err_AdsCloseCanNotReciveGold
  static constexpr const char* kVideoPage = "freeCoin";

  Image* img_Mask = nullptr;
  GameObject* trans_Bg = nullptr;           // "Bg"
  GameObject* trans_Effect = nullptr;       // "Bg/Img_Effect": the turning light
  Text* txt_ReceiveGoldNum = nullptr;       // "Bg/Txt_GoldNum"
  Text* txt_Currency = nullptr;             // "CurrencyBg_Img/Currency"
  GameObject* btn_Video = nullptr;          // "Bg/Btn_Receive_Video"
  GameObject* btn_ConfromMid = nullptr;     // "Bg/Btn_Confrom_Mid"
  GameObject* btn_ComfromRight = nullptr;   // "Bg/Btn_Confrom_Right"
  Color color_MaskInit;
  int goldNum = 0;
  bool mainEnter = false;
  bool lightRotate = false;
  bool canClick = false;
  SequencePtr tips_Video;                   // the video button's breathing

  // Called right after the view is shown.
  void SetData(int goldNum, bool isMainEnter);

  // true: video and right close button, breathing; false: only the middle close button.
  bool hadVideo() const;
  void SetHadVideo(bool value);

  void InitViewInfo() override;
  void OnClose() override;
  void Update(float dt) override;

  void OnBtnClick(GameObject* sender);
  void PlayVideo();
  void ReciveGoldEffect(int goldNum);
  void DelayHIdleCurrencyShow();
  void CloseView();

 private:
  void BindButton(GameObject* button);
  void SetCurrencyShown(bool shown);
  void WriteCurrency();
  void KillBreathing();
  void ReturnFlight();
  GameObject* currencyBox_ = nullptr;
  GameObject* flight_ = nullptr;            // the gold group in flight, parented to the popup       // "CurrencyBg_Img"
  long long showing_ = 0;                   // bumps on every SetData and close: late answers of an old showing are dropped
};

}  // namespace lp
