/*
 * Moves one customer through its visit with the flags enter, wait and level, which pick the work
 * Update does each frame. While the customer eats or gets up none of the three is set, and the
 * completion callback of the running clip carries it on. SetData must come first: it clears the
 * last visit, loads the order and lays the path. The owner hears back twice, through
 * personWaiteEvent once the bubble is open and personLevelEvent once the customer has walked out.
 */
#include "restaurant/PersonClient.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/ReadExcelHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/BezierMove.h"
#include "restaurant/CustomerAnimationType.h"
#include "restaurant/MainViewComponnent.h"
#include "restaurant/MenuViewComponent.h"
#include "shell/GameConst.h"
#include "shell/GameError.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/SoundSystem.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "tutorial/GuideSystem.h"

namespace lp {

namespace {
constexpr int kSoundEatLoop = 19;
constexpr int kSoundSitMan = 25;
constexpr int kSoundUnhappyMan = 26;
constexpr int kSoundSitWoman = 27;
constexpr float kGrowPerSecond = 0.05f;    // scale gained per second walking in
constexpr float kShrinkPerSecond = 0.032f; // scale lost per second walking out
// Growing takes (0.9 - 0.5) / 0.05 = 8 seconds and shrinking 0.4 / 0.032 = 12.5 seconds; on a
// longer path the clamps hold the scale at its limit.
constexpr float kMinSize = 0.5f, kMaxSize = 0.9f;
constexpr float kBubbleTime = 0.15f;       // seconds to open or close the bubble
constexpr float kYellowFrom = 5, kRedFrom = 10;  // seconds seated
constexpr int kPathSegments = 50;
constexpr int kGuideBubble = 1;   // tutorial: the first order bubble
constexpr int kGuideServed = 3;   // tutorial: a served customer leaves
constexpr int kBubbleGuideId = 2;  // the tutorial step lit when the menu opens from a bubble
constexpr float kWalkSpeed = 3;

// The name of the character's prefab without "(Clone)".
std::string_view PrefabName(const GameObject& o) {
  std::string_view n = o.name();
  // Without the suffix find returns npos, and substr then keeps the whole name.
  return n.substr(0, n.find("(Clone)"));
}
}  // namespace

void PersonClient::Awake() { FindParts(); }

// A missing child is logged and stays null; the code that uses these pointers checks them first.
void PersonClient::FindParts() {
  GameObject* o = gameObject();
  btn_FoodTips = o->Find("FoodTips_Button");
  if (GameObject* bar = o->Find("FoodTips_Button/Progess_Img")) img_Progess = bar->GetComponent<Image>();
  if (GameObject* food = o->Find("FoodTips_Button/Food_Image")) img_Food = food->GetComponent<Image>();
  obj_Collison = o->Find("CollisonAre");
  if (obj_Collison) img_Collison = obj_Collison->GetComponent<Image>();
  skeletonAnimation = o->GetComponent<SkeletonAnimation>();
  bezierMove = o->GetComponent<BezierMove>();
  // The path mover is used without a null check, so it is added here when the prefab has none.
  if (!bezierMove) bezierMove = o->AddComponent<BezierMove>();
  if (!btn_FoodTips || !img_Progess || !img_Food || !img_Collison || !skeletonAnimation)
    Log::LogErr(fmt::format("顾客预制体缺少部件: {}", o->name()));
  if (btn_FoodTips) {
    // Scale zero keeps the bubble hidden until OpenBubble tweens it to 1.
    btn_FoodTips->SetLocalScale({0, 0, 1});
    if (auto* b = btn_FoodTips->GetComponent<Button>()) b->AddListener([this] { OnBubbleClick(); });
  }
  if (skeletonAnimation)
    skeletonAnimation->SetEventCallback([](const SkeletonEvent& e) {
      // A "stop" event in the rig silences the loop before the clip ends; StartEating also stops
      // it at the end, which covers a clip without the event.
      if (e.name == "stop" && SoundComponent::Instan) SoundComponent::Instan->StopPlaySound_Loop();
    });
  SetHitArea(false);
}

void PersonClient::SetData(int foodId, int seat, Vec3 mid, Vec3 end, WaitEvent waitcomplete,
                           LevelEvent levelcomplete) {
  enter = wait = level = isEatting = isEatingFinsh = persionUnhappy = pause = false;
  currentIndex = seat;
  personWaiteEvent = std::move(waitcomplete);
  personLevelEvent = std::move(levelcomplete);
  std::string_view name = PrefabName(*gameObject());
  // Only the last character of the name is read: 1 or 5 selects the male sounds, so a name ending
  // in 15 would match too.
  isMan = !name.empty() && (name.back() == '1' || name.back() == '5');
  ResetWaitBar();
  tempSize = kMinSize;
  gameObject()->SetLocalScale({kMinSize, kMinSize, 1});
  CurrentFoodData = ReadExcelHelper::Instacne ? ReadExcelHelper::Instacne->GetFoodDataById(foodId) : nullptr;
  if (!CurrentFoodData) {
    Log::LogErr(fmt::format("角色需要的菜品为null  传过来的菜品Id:   {0} ", foodId));
    return;
  }
  // The curve starts at the object's present world position, so the caller must place the customer
  // before calling SetData.
  bezierMove->Init(kPathSegments, gameObject()->position(), mid, end, kWalkSpeed);
  if (img_Food) img_Food->SetSpriteByName(CurrentFoodData->Icon);
  SetHitArea(false);
  gameObject()->SetActive(true);
  enter = true;
  OnStarEnter();
}

// The stages are tested one after another, without else, so a stage switched on by the one before
// it can run in the same frame. pause stops these walks and the waiting clock, not the clips or
// tweens.
void PersonClient::Update(float dt) {
  if (pause) return;
  if (enter) UpdateEnter(dt);
  if (wait) UpdateWaiting(dt);
  if (level) UpdateLeave(dt);
}

void PersonClient::UpdateEnter(float dt) {
  tempSize = std::clamp(tempSize + kGrowPerSecond * dt, kMinSize, kMaxSize);
  gameObject()->SetLocalScale({tempSize, tempSize, 1});
  bezierMove->MoveSpaceWorld([this] {
    // Clearing enter ends the per-frame calls to the mover, so the arrival is handled once.
    enter = false;
    OnWait();
  });
}

void PersonClient::UpdateWaiting(float dt) {
  WaitTime += dt;
  // After 5 of the 20 seconds the bar is a quarter full.
  if (img_Progess) img_Progess->fillAmount = std::min(WaitTime / limitTimer, 1.f);
  if (WaitTime >= limitTimer) {
    WaitTime = 0;
    wait = false;
    CloseBubble();
    // isEatingFinsh is still false here, so OnLevel chooses the unhappy exit.
    OnLevel();
    return;
  }
  // The later limit is tested first: at 12 seconds both are passed and red wins, at 7 the bar is
  // yellow, below 5 green.
  if (img_Progess)
    img_Progess->color = WaitTime >= kRedFrom ? color_Red : WaitTime >= kYellowFrom ? color_Yellow : color_Green;
  // persionUnhappy lets this run once per wait; without it the clip would restart every frame.
  if (WaitTime > kRedFrom && !persionUnhappy) {
    persionUnhappy = true;
    if (isMan) SoundSystem::PlaySound(kSoundUnhappyMan);
    PlayAnimation(CustomerAnimationType::Stand_bukaixin, true);
  }
}

void PersonClient::UpdateLeave(float dt) {
  tempSize = std::clamp(tempSize - kShrinkPerSecond * dt, kMinSize, kMaxSize);
  gameObject()->SetLocalScale({tempSize, tempSize, 1});
  bezierMove->BackSpaceWorld([this] {
    level = false;
    // The handler runs from a copy, so replacing personLevelEvent meanwhile does not destroy the
    // function being run.
    LevelEvent done = personLevelEvent;
    if (done) done(this);
    // The pool has already deactivated a returned customer; this line covers one that has no
    // levelcomplete handler.
    gameObject()->SetActive(false);
  });
}

void PersonClient::OnStarEnter() {
  PlayAnimation(CustomerAnimationType::Walk, true);
  // Undoes the mirroring that OnLevel left from an earlier visit.
  if (skeletonAnimation) skeletonAnimation->SetFlipX(false);
}

void PersonClient::OnWait() {
  // Set before the sitting clip, so the waiting clock already runs while the customer sits down.
  // The drop area stays off until OnSeated, after the clip and the bubble tween.
  wait = true;
  SoundSystem::PlaySound(isMan ? kSoundSitMan : kSoundSitWoman);
  PlayAnimation(CustomerAnimationType::Shangyizi, false, [this] { OpenBubble([this] { OnSeated(); }); });
}

// The bubble is open: the order stands and the customer takes dishes.
void PersonClient::OnSeated() {
  GameConst::GuideStart = true;
  GuideSystem::ShowGuide(kGuideBubble, btn_FoodTips ? btn_FoodTips->GetComponent<Button>() : nullptr);
  // Tells the spawner that it may count towards the next customer.
  if (personWaiteEvent) personWaiteEvent();
  SetHitArea(true);
  PlayAnimation(CustomerAnimationType::Stand_zuozi, true);
}

void PersonClient::SellFooByPerson(int foodDataId) {
  // A dish that arrives while the customer walks, eats or leaves is ignored.
  if (!wait) return;
  if (CurrentFoodData && CurrentFoodData->Id == foodDataId) {
    // Marks the meal before its sound starts, so OnPause and OnContiniu know that the loop sound
    // belongs to this customer.
    isEatting = true;
    StartEating();
    return;
  }
  if (CurrentFoodData)
    Log::LogErr(fmt::format("我要的不是这个菜品， 我需要的是： 菜品名：  {0},  菜品Id：  {1}", CurrentFoodData->CN_MenuName,
                            CurrentFoodData->Id));
  // A refusal does not stop the waiting clock. The mood is read when the clip ends, so a customer
  // who turned unhappy during it goes on to the unhappy pose.
  PlayAnimation(CustomerAnimationType::Jujue, false, [this] {
    PlayAnimation(persionUnhappy ? CustomerAnimationType::Stand_bukaixin : CustomerAnimationType::Stand_zuozi, true);
  });
}

void PersonClient::StartEating() {
  // Stops the waiting clock, so a customer cannot give up in the middle of the meal.
  wait = false;
  persionUnhappy = false;
  if (SoundComponent::Instan) SoundComponent::Instan->PlaySound_Loop(kSoundEatLoop, 1);
  CloseBubble();
  SetHitArea(false);
  PlayAnimation(CustomerAnimationType::Eat, false, [this] {
    if (SoundComponent::Instan) SoundComponent::Instan->StopPlaySound_Loop();
    OnPay();
  });
}

void PersonClient::OnPay() {
  if (mainView && CurrentFoodData) mainView->OnEattingPutDownPlateTween(CurrentFoodData->SellPrice, currentIndex);
  isEatting = false;
  // Must be set before OnLevel, which takes both the happy exit and the served-customer guide from
  // it.
  isEatingFinsh = true;
  OnLevel();
}

void PersonClient::OnLevel() {
  wait = false;
  WaitTime = 0;
  ResetWaitBar();
  if (isEatingFinsh) GuideSystem::ShowGuide(kGuideServed);
  SetHitArea(false);
  // Captured by value, so the callback keeps this mood even if the flag is reset before the clip
  // ends.
  bool happy = isEatingFinsh;
  PlayAnimation(happy ? CustomerAnimationType::Kaixin_xiayizi : CustomerAnimationType::Bukaixin_xiayizi, false,
                [this, happy] {
                  // The walk out starts only now, after the customer has got off the chair.
                  level = true;
                  PlayAnimation(happy ? CustomerAnimationType::Walk : CustomerAnimationType::Walk_bukaixin, true);
                  if (skeletonAnimation) skeletonAnimation->SetFlipX(true);
                });
}

void PersonClient::OnPause(bool isPauseAniamtion) {
  if (isEatting && SoundComponent::Instan) SoundComponent::Instan->PausePlaySound_Loop(kSoundEatLoop);
  pause = true;
  // When the skeleton is not frozen its clips play on, and their callbacks can still change the
  // stage while Update is idle.
  if (isPauseAniamtion && skeletonAnimation) skeletonAnimation->SetTimeScale(0);
}

void PersonClient::OnContiniu() {
  if (isEatting && SoundComponent::Instan) SoundComponent::Instan->ContinuePlaySound_Loop(kSoundEatLoop);
  pause = false;
  // The speed returns to 1 whether or not OnPause froze the skeleton.
  if (skeletonAnimation) skeletonAnimation->SetTimeScale(1);
}

void PersonClient::OnReturPool() {
  // With no order set, OnBubbleClick does nothing for a parked customer.
  CurrentFoodData = nullptr;
  persionUnhappy = enter = wait = level = isEatingFinsh = false;
  WaitTime = 0;
  ResetWaitBar();
  if (btn_FoodTips) DOScale(btn_FoodTips, 0.f, kBubbleTime)->SetTarget(btn_FoodTips);
}

void PersonClient::OnBubbleClick() {
  if (!UIComponent::Instan || !CurrentFoodData) return;
  // A menu that fails to open is logged here, and the customer goes on waiting.
  try {
    GameObject* view = UIComponent::Instan->ShowByKey(UIType::MenuView);
    if (auto* menu = view ? view->GetComponent<MenuViewComponent>() : nullptr) menu->SetData(CurrentFoodData, kBubbleGuideId);
  } catch (const GameError& e) {
    Log::LogErr(e.what());
  }
}

bool PersonClient::HitAreaOn() const { return img_Collison && img_Collison->raycastTarget; }

// Without a skeleton the completion runs at once, so the chain of stages still reaches its end.
void PersonClient::PlayAnimation(const char* name, bool loop, std::function<void()> complete) {
  if (!skeletonAnimation) {
    if (complete) complete();
    return;
  }
  // Removes what the last clip left on bones and slots that the next clip does not set.
  skeletonAnimation->SetToSetupPose();
  if (complete)
    skeletonAnimation->PlayAnimation(name, loop, [complete](const std::string&, int) { complete(); });
  else
    skeletonAnimation->PlayAnimation(name, loop);
}

void PersonClient::SetHitArea(bool on) {
  if (img_Collison) img_Collison->raycastTarget = on;
}

void PersonClient::OpenBubble(std::function<void()> complete) {
  if (!btn_FoodTips) {
    if (complete) complete();
    return;
  }
  DOScale(btn_FoodTips, 1.f, kBubbleTime)->SetTarget(btn_FoodTips)->OnComplete(std::move(complete));
}

void PersonClient::CloseBubble() {
  if (btn_FoodTips) DOScale(btn_FoodTips, 0.f, kBubbleTime)->SetTarget(btn_FoodTips);
}

void PersonClient::ResetWaitBar() {
  if (!img_Progess) return;
  img_Progess->fillAmount = 0;
  img_Progess->color = color_Green;
}

}  // namespace lp
