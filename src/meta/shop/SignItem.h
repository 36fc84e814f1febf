#pragma once
// One day card of the sign-in calendar, on the calendar's children "1".."7".
// Days 1..6 pay gold, day 7 unlocks dish 7. With L the last claimed day, a
// day below L + 1 is Signed, day L + 1 is claimable (Achieve), later days
// are NotAchieve.
#include <functional>
#include <string>

#include "data/FoodData.h"
#include "engine/tween/Sequence.h"
#include "meta/shop/SignType.h"
#include "engine/scene/Component.h"

namespace lp {

class Button;
class GameObject;
class Image;
class Text;

class SignItem : public Component {
 public:
  static constexpr int UnlockFoodId = 7;        // the dish unlocked on day 7
  static constexpr int kLastDay = 7;
  static constexpr int kReciveText = 10054;     // err_Recive
  static constexpr int kRecivedText = 10053;    // err_Recived
  static constexpr int kHadSignedText = 10049;  // err_HadReciveSignReward
  static constexpr int kCannotSignText = 10041; // err__CurrentDayCanNotSign
  static constexpr float kCheckFillSeconds = 1.0f;

  int Day = 0;
  int ReceiveGoldNum = 0;
  bool HasUnlockFood = false;  // UnlockFoodData holds dish 7 (day 7 only)
  FoodData UnlockFoodData;

  Button* btn_Sign = nullptr;     // "Btn_Recive"
  Image* img_Normal = nullptr;    // "Img_Normol"
  Image* img_Select = nullptr;    // "Img_Select"
  Image* img_Signed = nullptr;    // "Img_Signed"
  Image* img_Check = nullptr;     // "Img_Check" (fill image)
  Text* txt_GoldNum = nullptr;    // "txt_RewardNum"
  Text* txt_Recive = nullptr;     // "Btn_Recive/txt_Recive"
  Text* txt_Recived = nullptr;    // "txt_Recived"
  Text* txt_Day_Normal = nullptr; // "txt_Day_{day}_Normal", found on first use
  SequencePtr tipsTween;          // breathing of a claimable day's button
  // Set by the calendar: grants the day's reward.
  std::function<void(SignItem&)> SignEvent;
  // Set by the calendar: the claimed look has finished filling.
  std::function<void(SignItem&)> SignFinshEvent;

  void Awake() override;
  void SetData(int goldNum, int day);
  // Recomputes the state from the bag's last claimed day.
  void OnFreshItemType();
  SignType ItemType() const { return signType; }
  void SetItemType(SignType type);
  void OnBtnClick();
  // Stops the button's breathing (the shop is closing).
  void OnClose();
  // A claim is between its tap and the end of the check fill.
  bool Claiming() const { return claiming_; }

 private:
  void FindChildren();
  void StopTipsTween();
  void Claim();
  void ShowClaimedLook();
  SignType signType = SignType::NotAchieve;
  bool found_ = false;
  bool claiming_ = false;
};

}  // namespace lp
