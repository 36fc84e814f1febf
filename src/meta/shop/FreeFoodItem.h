#pragma once
// One video-earned dish card ("ChaoFan" 5, "JiZhen" 10, "JianJiao" 9,
// "PiSha" 16), the same in the shop's free-food section and the free-food
// popup. Each video counts toward the dish; 3 minutes must pass between two
// videos; once the count is reached a claim unlocks the dish, or pays its
// unlock price in gold when it was bought meanwhile.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "meta/shop/FreeItemState.h"
#include "player/FreeFoodItemInfo.h"

namespace lp {

class Button;
class GameObject;
class Text;

class FreeFoodItem : public Component {
 public:
  static constexpr int64_t kVideoIntervalSeconds = 180;
  // Whether the wait after the video at `lastVideo` is over at `now` (Unix seconds).
  static bool VideoWaitOver(int64_t lastVideo, int64_t now) { return lastVideo + kVideoIntervalSeconds < now; }
  static constexpr int kNoVideoText = 10000;       // err_AdsIsNull
  static constexpr int kVideoClosedText = 10072;   // err_AdsCloseCanNotReciveGold
  static constexpr int kReciveText = 10054;
  static constexpr int kRecivedText = 10053;
  static inline const std::string kVideoPage = "freeFood";

  Button* btn_Video = nullptr;       // "Btn_FoodItem_Video"
  Text* txt_VedeoInfo = nullptr;     // "Btn_FoodItem_Video/txt_Progess"
  Button* tran_HadRecive = nullptr;  // "Btn_FoodItem_HadRecive"
  Button* btn_CanRecive = nullptr;   // "Btn_FoodItem_CanRecive"
  GameObject* trans_Timer = nullptr; // "Img_FoodItem_Timer"
  Text* txt_Timer = nullptr;         // "Img_FoodItem_Timer/txt_Timer"
  Text* txt_FoodName = nullptr;      // "txt_FoodName" (optional)
  int itemKey = 0;
  FreeFoodItemInfo* info = nullptr;  // the bag's record
  FreeItemState state = FreeItemState::CanPlayerVideo;
  int64_t curTimer = 0;
  int64_t targeTimer = 0;
  float IntervalTimer = 0;  // seconds of cooldown left
  float _timer = 0;
  float freshTimer = 0;
  float minutemin = 0, scenced = 0;
  bool showAds = false;  // a video request (or a claim) of this card is running
  std::function<void(int)> event_ReciveGold;

  void Awake() override;
  void Update(float dt) override;

  void SetData(int key, int64_t now, std::function<void(int)> reciveGold);
  void SetState(FreeItemState value);
  void OnBtnClick(Button* button);
  void PlayVideo();
  void ChangeFreeFoodInfo(int key);

 private:
  void FindChildren();
  void FreshTimerText();
  static void CountWatchedVideo(int key, FreeFoodItem* card);
  void Claim();
  bool found_ = false;
  long long request_ = 0;  // numbers each video request; an old request's late answers are ignored
};

}  // namespace lp
