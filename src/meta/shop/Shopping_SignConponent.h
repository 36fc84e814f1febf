#pragma once
// The seven-day sign-in calendar ("Sign" in the shop's strip). Pays 15, 25,
// 35, 45, 55 and 65 gold on days 1..6 and unlocks dish 7 on day 7; one day per
// local calendar day. Two particle effects: "effect_caipin1" marks the
// claimable day, "effect_caipin" decorates day 7 and replays every 8 s.
#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class GameObject;
class Image;
class ParticleSystem;
class SignItem;

class Shopping_SignConponent : public Component {
 public:
  static constexpr int kFirstDayGold = 15;
  static constexpr int kGoldStep = 10;
  static constexpr float kDaySevenReplaySeconds = 8;
  // Day 7 pays the dish's unlock price when the dish is already unlocked.

  std::map<int, SignItem*> signItemDic;  // day 1..7 -> card
  std::array<int, 7> itemKeys{1, 2, 3, 4, 5, 6, 7};
  GameObject* img_Title_CN = nullptr;   // "Img_SignTitleBg/Img_Title_CN"
  GameObject* img_Title_EN = nullptr;   // "Img_SignTitleBg/Img_Title_EN"
  GameObject* effect_SelectTips = nullptr;    // "effect_caipin1"
  GameObject* effect_DaySevenTips = nullptr;  // "effect_caipin"
  Vec3 pos_Effect_SelectTips;
  float timer = 0;
  // Unix seconds of the sign-in check that showed the calendar (the shop sets
  // it): a claim is recorded with it at once, before its own time arrives.
  int64_t checkTimer = 0;

  // Grants a claimed day's reward (the shop sets it: gold flight, unlock).
  std::function<void(int gold)> ReciveGoldEvent;
  // A claimed day's check has filled: the shop hides the calendar.
  std::function<void()> SignFinshEvent;

  void Awake() override;
  void Update(float dt) override;
  void SetData();
  void OnSignComplete(SignItem& item);
  void OnClose();

  SignItem* Item(int day) const;

 private:
  void FindChildren();
  static void PlayEffect(GameObject* effect);
  static void StopEffect(GameObject* effect);
  bool found_ = false;
};

}  // namespace lp
