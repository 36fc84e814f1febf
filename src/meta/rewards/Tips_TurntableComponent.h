#pragma once
// The lucky turntable popup: a wheel of five sectors spun after a rewarded
// video (page "freeDial"). The sector is drawn by weight when the popup is
// shown; the wheel turns 3 to 5 whole turns plus an angle inside the sector,
// one second per turn of travel, ease-in-out quartic, and the sector's gold
// flies into the popup's gold display. A paid spin starts a 180 s rest,
// counted against the bag's UserLastTurntableTimer (it runs on while the popup
// is closed); the zero sector gives one free turn per draw instead.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "meta/rewards/TurntableEulangleLimitInfo.h"
#include "shell/UIBaseComponent.h"

namespace lp {

class Image;
class Text;

class Tips_TurntableComponent : public UIBaseComponent {
 public:
  static constexpr int64_t kRestSeconds = 180;
  // Whether the rest after the spin at `lastSpin` is over at `now` (Unix seconds).
  static bool Rested(int64_t lastSpin, int64_t now) { return lastSpin + kRestSeconds < now; }
  static constexpr int kMinTurns = 3;  // whole turns, inclusive
  static constexpr int kMaxTurns = 5;  // inclusive
  static constexpr float kHideCurrencyDelay = 0.5f;
  static constexpr int kSpinLoopSound = 44;
  static constexpr int kNoVideoText = 10000;      // err_AdsIsNull
  static constexpr int kClosedEarlyText = 10072;  // err_AdsCloseCanNotReciveGold
  static constexpr int kFreeTurnText = 10085;     // the gold-less sector's free turn
  static constexpr int kNoGoldText = 10086;       // the gold-less sector once the free turn is spent
  static constexpr const char* kVideoPage = "freeDial";

  GameObject* trans_Bg = nullptr;         // "Bg"
  GameObject* trans_Turntable = nullptr;  // "Bg/Img_TurBg": the wheel
  GameObject* btn_Start = nullptr;        // "Bg/Btn_Start"
  GameObject* btn_Close = nullptr;        // "Btn_Close" (under "Bg")
  Text* txt_Curreny = nullptr;            // "CurrencyBg_Img/Currency"
  Text* txt_DownTimer = nullptr;          // "Btn_Start/txt_DownTimer"
  Text* txt_Result = nullptr;             // "txt_Result": what a gold-less spin gave
  Image* img_Mask = nullptr;              // the root's backdrop
  GameObject* img_Ads = nullptr;          // "Btn_Start/Img_Ads": the video icon
  float freshTiemr = 0;                   // seconds since the countdown text was written
  float minutemin = 0, scenced = 0;       // minutes and seconds shown
  int64_t IntervalTimer = 0;              // seconds of rest left
  float timer = 0;                        // seconds since the last whole second
  bool canClick = false;
  bool canFreeTurn = false;
  SequencePtr tween_Turn;
  Color color_MaskInit;
  TurntableEulangleLimitInfo randomItem;
  std::vector<TurntableEulangleLimitInfo> itemTurnLimitList = TurntableSectors();

  // The seed of the sector draw; empty: WeightRandomHelper::NextSeed (the OS
  // cryptographic source, or the run's seed). Tests set it to pick a sector.
  static inline std::function<int32_t()> SeedSource;

  // true: countdown text shown, video icon hidden.
  bool OnDownTimerState() const;
  void SetOnDownTimerState(bool value);
  // The countdown's text for a rest of `seconds`: 180 -> "3:00", 65 -> "1:05".
  static std::string DownTimerText(int64_t seconds);
  // The wheel's rotation about the view axis, degrees.
  float WheelAngle() const;

  void InitViewInfo() override;
  void OnFresh() override;
  void OnClose() override;
  void Update(float dt) override;

  void OnBtnClick(GameObject* sender);
  void PlayVideo(std::function<void()> complete);
  void OnTurnStart();
  void OnTurnFinsh();
  void ReciveGoldEffect(int goldNum);
  void DelayHIdleCurrencyShow();

 private:
  void BindButton(GameObject* button);
  void OnTimeForRefresh(int64_t now);
  void DrawSector();
  void StartRest();
  void WriteCurrency();
  void SetCurrencyShown(bool shown);
  void WriteDownTimer();
  void StopSpin();
  void StopSpinSound();
  // Shows message `text` on the popup's result line; 0 hides the line.
  void SayWhatTheWheelGave(int text);
  void ReturnFlight();
  GameObject* currencyBox_ = nullptr;
  GameObject* flight_ = nullptr;  // the gold group in flight, parented to the popup
  bool spinLoopPlaying_ = false;
  bool drawnThisShowing_ = false;  // randomItem was drawn since the popup was shown
  long long showing_ = 0;  // bumps on every show and close: late answers of an old showing are dropped
};

}  // namespace lp
