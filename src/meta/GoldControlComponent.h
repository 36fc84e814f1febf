#pragma once
// Every gold reward is shown the same way: 20 coins are placed where the gold
// was earned (five slots of four), a "+N" label rises and fades above them,
// then the coins fly one every 0.05 s, last placed first, to the gold counter.
// The gold is credited to the bag at once, in SetData, before anything moves.
// The first coin to arrive after the last launch ends the reward: the caller's
// OnTweenFinshEvent gets its index and the group goes back to the pool.
//
// Callers take a group from the pool ("UI/Item/GoldGroup"), set
// OnTweenFinshEvent, then call SetData; popups use FlyReward, which does all three.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class Gold;
class GameObject;
class Image;
class Text;

class GoldControlComponent : public Component {
 public:
  static constexpr int goldCount = 20;
  static constexpr int kSlotCount = 5;
  static constexpr float kLaunchInterval = 0.05f;   // seconds between coins
  static constexpr float kSlotStepSeconds = 0.08f;  // entry animation: wait per slot
  static constexpr float kSlotMoveSeconds = 0.1f;
  static constexpr float kLabelRiseSeconds = 2.0f;
  static constexpr float kLabelFadeSeconds = 5.0f;
  static constexpr float kStarSeconds = 2.0f;
  static constexpr int kLaunchEndSound = 24;

  std::array<GameObject*, kSlotCount> trans_Array1{};   // "GoldPos1".."GoldPos5"
  std::array<GameObject*, kSlotCount> trans_Array2{};   // "GoldPos1_EndPos".."GoldPos5_EndPos"
  std::array<Vec3, kSlotCount> trans_Array2TempPos{};
  GameObject* trans_GoldNum = nullptr;                  // "GoldNum"
  Text* txt_GoldNum = nullptr;                          // "GoldNum/txt_GoldNum"
  Image* img_GoldIcon = nullptr;                        // ".../txt_GoldNum/Img_GoldIcon"
  Vec3 pos_TextInit, pos_TextTarget;
  Color color_Init, color_Hidle_Text, color_Hidle_Img{1, 1, 1, 0};
  std::vector<Gold*> goldObjList;
  GameObject* parent_Tans = nullptr;
  int chiledParentIndex = 0;
  Vec3 targetPos;
  int goldNum = 0;
  bool startMove = false;
  float timer = 0;
  int moveIndex = -1;
  int enterTweenIndex = 0;
  int currentIndex = 0;
  std::function<void(int)> OnTweenFinshEvent;

  // pos is a world position; target is the gold counter's object.
  void SetData(int goldcount, GameObject* parent, Vec3 pos, GameObject* target, bool isShowEnterTween,
               bool isShowEffect, int index);

  // A popup's reward: goldNum coins from the world position pos into the gold
  // counter `target`, parented to `parent`, without the entry animation or
  // the star effect; `landed` runs when they arrive. Without a gold group or
  // a target the gold is credited at once (logged) and `landed` runs at once.
  // Returns the flying group, or null.
  static GameObject* FlyReward(int goldNum, GameObject* parent, Vec3 pos, GameObject* target,
                               std::function<void()> landed);

  // Coins of the current reward not yet launched (moveIndex + 1).
  int CoinsWaiting() const { return moveIndex + 1; }

  void Awake() override;
  void Update(float dt) override;

 private:
  void FindChildren();
  void PlaceCoins(bool fromStartSlots);
  void RunEntryAnimation(bool thenLabel, bool isShowEffect);
  void RunLabelAnimation(bool isShowEffect);
  void AfterLabel(bool isShowEffect);
  void LaunchNext();
  void OnCoinArrived();

  GameObject* parent_ = nullptr;
  long long generation_ = 0;  // bumps on every use, so late callbacks of an old use are ignored
  bool found_ = false;
};

}  // namespace lp
