#pragma once
// One customer at the counter. Walks along a curve from its seat's start point
// to the counter (growing from scale 0.5 to 0.9), sits, shows its order in a
// bubble with a waiting bar, and either eats the dish dropped on it and pays,
// or gives up after `limitTimer` seconds and walks out unhappy.
//
// Children of the customer object: "FoodTips_Button" (the order bubble, a
// button) with "Progess_Img" (the waiting bar, a fill image) and "Food_Image"
// (the dish icon); "CollisonAre" (the drop area, tagged "Person", which accepts
// pointer hits only while the customer waits for a dish).
#include <functional>
#include <memory>

#include "data/FoodData.h"
#include "cooking/toolkit/DishTaker.h"
#include "engine/core/Math.h"
#include "restaurant/PerSonBase.h"

namespace lp {

class BezierMove;
class Image;
class SkeletonAnimation;
class GameObject;
class MainViewComponnent;

class PersonClient : public PerSonBase, public DishTaker {
 public:
  using WaitEvent = std::function<void()>;
  using LevelEvent = std::function<void(PersonClient*)>;

  // The ordered dish (a record of the dish table), none before SetData or after
  // the customer went back to the pool.
  const FoodData* CurrentFoodData = nullptr;
  const FoodData* OrderedDish() const override { return CurrentFoodData; }
  int currentIndex = 0;  // the seat, 0 to 2

  bool enter = false;    // walking in
  bool wait = false;     // seated and waiting for a dish
  bool level = false;    // walking out
  bool isEatting = false;
  bool isEatingFinsh = false;  // has eaten and paid
  bool persionUnhappy = false;
  bool pause = false;
  bool isMan = false;    // one of the two male models (characters 1 and 5)

  float tempSize = 0.5f;   // current scale, 0.5 to 0.9
  float WaitTime = 0;      // seconds seated without a dish
  static constexpr float limitTimer = 20;  // seconds before giving up

  static constexpr Color color_Green = Color::Rgb255(0x21, 0xe3, 0x2f);   // "#21e32f"
  static constexpr Color color_Yellow = Color::Rgb255(0xee, 0xfc, 0x0a);  // "#eefc0a"
  static constexpr Color color_Red = Color::Rgb255(0xfe, 0x1b, 0x1b);     // "#fe1b1b"

  WaitEvent personWaiteEvent;    // the customer has sat down and waits
  LevelEvent personLevelEvent;   // the customer has walked out

  // The counter view the customer pays at (set by the spawner).
  MainViewComponnent* mainView = nullptr;

  void Awake() override;
  void Update(float dt) override;

  // Prepares and starts a customer walking from its current world position
  // through `mid` to `end` (world points) to seat `seat`.
  void SetData(int foodId, int seat, Vec3 mid, Vec3 end, WaitEvent waitcomplete, LevelEvent levelcomplete);
  // A dish dropped on the customer: eaten when it is the order, refused otherwise.
  void SellFooByPerson(int foodDataId);

  void OnStarEnter() override;
  void OnLevel() override;
  void OnWait() override;
  void OnPause(bool isPauseAniamtion) override;
  void OnContiniu() override;
  void OnReturPool() override;

  // Read-outs for views and tests.
  Image* WaitBar() const { return img_Progess; }
  GameObject* Bubble() const { return btn_FoodTips; }
  GameObject* CollisionArea() const { return obj_Collison; }
  SkeletonAnimation* Animation() const { return skeletonAnimation; }
  bool HitAreaOn() const;

 private:
  void FindParts();
  void PlayAnimation(const char* name, bool loop, std::function<void()> complete = {});
  void SetHitArea(bool on);
  void OpenBubble(std::function<void()> complete);
  void CloseBubble();
  void UpdateWaiting(float dt);
  void UpdateEnter(float dt);
  void UpdateLeave(float dt);
  void OnSeated();
  void StartEating();
  void OnPay();
  void OnBubbleClick();
  void ResetWaitBar();

  GameObject* btn_FoodTips = nullptr;
  Image* img_Progess = nullptr;
  Image* img_Food = nullptr;
  GameObject* obj_Collison = nullptr;
  Image* img_Collison = nullptr;
  SkeletonAnimation* skeletonAnimation = nullptr;
  BezierMove* bezierMove = nullptr;
};

}  // namespace lp
