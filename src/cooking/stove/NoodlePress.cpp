/*
 * Runs the press from loaded dough to the finishing star. OnPushPaste stores the record and arms
 * the button; OnBtnClick then either plays one noodle animation or sends out a single portion,
 * which grows at the die, is swapped for a second picture and lands on the plate. Each landing
 * re-arms the button or, at limitCount, leads to OnFinsh, which raises Event_Finsh through the
 * star effect. Portions in flight sit in movingItems_ and landed ones in noodleItemList, so
 * OnClose can hand both back to the pool. Tween and effect callbacks pass through Guarded.
 */
#include "cooking/stove/NoodlePress.h"

#include <utility>

#include "cooking/StepViewBase.h"
#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "data/RandomHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/ItemPool.h"
#include "shell/LoadObjectHelper.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {
namespace {

const Color kPressedYellow{1.0f, 0.92f, 0.016f, 1.0f};

Image* ImageOf(GameObject* o) { return o ? o->GetComponent<Image>() : nullptr; }
Vec3 LocalOf(GameObject* o) { return o ? o->localPosition() : Vec3{}; }

void Forget(std::vector<GameObject*>& list, GameObject* item) { std::erase(list, item); }

// A pooled food picture showing `foodId`'s chopped sprite at its own size.
GameObject* TakeFoodPicture(int foodId) {
  GameObject* o = ItemPool::GetNewItem(UIItemType::FoodItemImg);
  if (!o) return nullptr;
  if (Image* img = o->GetComponent<Image>()) {
    if (const Sprite* sprite = ToolkitSprites::ChopFoodItem(foodId)) {
      img->SetSprite(sprite);
      img->SetNativeSize();
    }
  }
  return o;
}

}  // namespace

void NoodlePress::Init() {
  // Besides saving the lookups, this keeps the click listener from being added twice, which would
  // run OnBtnClick twice per tap.
  if (initialised_) return;
  initialised_ = true;
  GameObject* self = gameObject();
  trans_Body = self->Find("Img_Body");
  trans_Tips = self->Find("Img_Tips");
  trans_NoodleInit = self->Find("Pos_NoodleInit");
  trans_NoodleTarget = self->Find("Pos_NoodleTarget");
  trans_UnLock = trans_Body ? trans_Body->Find("UnLock") : nullptr;
  trans_FillPlate = self->Find("FillPlate");
  trans_EffectPos = trans_FillPlate ? trans_FillPlate->Find("EffectPos") : nullptr;
  trans_NoodleAnimationPos = trans_FillPlate ? trans_FillPlate->Find("Animation_Noodle_Pos") : nullptr;
  GameObject* unlock = trans_UnLock ? trans_UnLock->Find("Btn_Unlock") : nullptr;
  btn_Unlock = unlock ? unlock->GetComponent<Button>() : nullptr;
  img_FoodItem = ImageOf(self->Find("Img_Food"));
  if (!trans_Body || !trans_Tips || !trans_NoodleInit || !trans_NoodleTarget || !trans_FillPlate || !btn_Unlock ||
      !img_FoodItem || !trans_NoodleAnimationPos) {
    Log::LogErr("压面机缺少场景物体");
  }
  if (img_FoodItem) {
    // Taken before any press has moved the dough; OnPushPaste and OnClose put it back here.
    pos_FoodItemInit = img_FoodItem->gameObject()->localPosition();
    img_FoodItem->gameObject()->SetActive(false);
  }
  if (btn_Unlock) btn_Unlock->AddListener([this] { OnBtnClick(); });
  SetShowTip(false);
  SetCanCreate(false);
}

NoodlePress::Action NoodlePress::Guarded(Action fn) {
  StepViewBase* view = StepViewBase::Of(gameObject());
  return view ? view->Guard(std::move(fn)) : fn;
}

// canCreate_ is the gate that OnBtnClick tests; the colours merely show it, so the button still
// receives taps while it is off.
void NoodlePress::SetCanCreate(bool on) {
  canCreate_ = on;
  if (!btn_Unlock) return;
  // The button flashes yellow under the finger only while it can press.
  btn_Unlock->colors.normal = Color::White();
  btn_Unlock->colors.highlighted = Color::White();
  btn_Unlock->colors.disabled = Color::White();
  btn_Unlock->colors.pressed = on ? kPressedYellow : Color::White();
}

void NoodlePress::SetShowTip(bool show) {
  if (trans_Tips) trans_Tips->SetActive(show);
}

void NoodlePress::SetShowFingerTips(bool show) {
  if (!show) {
    if (fingerComponent) fingerComponent->HidleTips();
    return;
  }
  if (!btn_Unlock) return;
  if (!fingerComponent) fingerComponent = FingerComponent::TakeFromPool();
  if (fingerComponent) fingerComponent->ShowClickTips(gameObject(), btn_Unlock->gameObject()->position(), kFingerDelay);
}

void NoodlePress::OnPushPaste(const StepData& data, int limit) {
  Init();
  SoundSystem::PlaySound(kPasteInSound);
  // Must be stored before IsNoodles is asked below, since that reads stepData to decide whether an
  // animation is needed.
  stepData = data;
  limitCount = limit;
  finished_ = false;
  if (img_FoodItem) {
    GameObject* dough = img_FoodItem->gameObject();
    dough->SetActive(true);
    if (const Sprite* sprite = ToolkitSprites::ChopFoodItem(data.StepFoodId)) {
      img_FoodItem->SetSprite(sprite);
      img_FoodItem->SetNativeSize();
    }
    // Earlier presses leave the dough lowered, so each new paste starts from the recorded
    // position.
    dough->SetLocalPosition(pos_FoodItemInit);
  }
  if (IsNoodles()) LoadNoodleAnimation();
  OnBtnTipsTween();
}

void NoodlePress::LoadNoodleAnimation() {
  DestroyNoodleAnimation();
  if (!trans_NoodleAnimationPos) return;
  noodle_Object = LoadObjectHelper::LoadUIItemByType(UIItemType::Animation_Noodle, {}, trans_NoodleAnimationPos, false);
  noodle_SkeletonGraphic = noodle_Object ? noodle_Object->GetComponent<SkeletonAnimation>() : nullptr;
  if (!noodle_SkeletonGraphic) Log::LogErr("面条动画加载失败");
}

void NoodlePress::DestroyNoodleAnimation() {
  if (noodle_Object) GameObject::Destroy(noodle_Object);
  noodle_Object = nullptr;
  noodle_SkeletonGraphic = nullptr;
}

void NoodlePress::OnBtnTipsTween() {
  SetShowFingerTips(true);
  if (trans_UnLock) {
    // A pulse still running from before is killed first, or two loops would scale the same object.
    // One cycle lasts 0.65 + 0.5 = 1.15 seconds.
    if (btnTips_Tween) btnTips_Tween->Kill();
    btnTips_Tween = Sequence::Create()
                        ->Append(DOScale(trans_UnLock, kPulseScale, kPulseUpSeconds))
                        ->Append(DOScale(trans_UnLock, 1.0f, kPulseDownSeconds));
    btnTips_Tween->SetLoops(-1)->SetTarget(trans_UnLock);
  }
  SetCanCreate(true);
}

void NoodlePress::OnCloseBtnTipsTween() {
  SetShowFingerTips(false);
  if (btnTips_Tween && btnTips_Tween->IsPlaying()) btnTips_Tween->Kill();
  btnTips_Tween = nullptr;
  // A pulse can be killed midway, at a scale between 1 and 1.1, so the size is put back by hand.
  if (trans_UnLock) trans_UnLock->SetLocalScale(Vec3::One());
}

void NoodlePress::OnBtnClick() {
  if (!canCreate_) return;
  SoundSystem::PlaySound(kPressSound);
  OnCloseBtnTipsTween();
  // Turned off before any movement starts, so further taps do nothing while this press plays out.
  // For portions the landing callback turns it on again; for noodles it stays off until the next
  // paste.
  SetCanCreate(false);
  if (IsNoodles()) {
    if (img_FoodItem) {
      GameObject* dough = img_FoodItem->gameObject();
      DOLocalMoveY(dough, dough->localPosition().y - kNoodleDrop, kNoodleDropSeconds)->SetTarget(dough);
    }
    OnNoodleTween(Guarded([this] { OnFinsh(); }));
    return;
  }
  OnPasteTweenBySurface(Guarded([this] { OnCreateSignleNoodle(); }));
}

void NoodlePress::OnNoodleTween(Action complete) {
  if (!noodle_SkeletonGraphic) {
    Log::LogErr("没有面条动画, 直接完成");
    if (complete) complete();
    return;
  }
  // noodle_Object is non-null here because LoadNoodleAnimation and DestroyNoodleAnimation set and
  // clear the pair together.
  noodle_Object->SetActive(true);
  noodle_SkeletonGraphic->SetToSetupPose();
  noodle_SkeletonGraphic->SetTimeScale(kNoodleTimeScale);
  noodle_SkeletonGraphic->PlayAnimation("animation", false,
                                        [done = std::move(complete)](const std::string&, int) {
                                          Log::LogErr("面条动画播放完了..........");
                                          if (done) done();
                                        });
}

void NoodlePress::OnPasteTweenBySurface(Action complete) {
  if (!img_FoodItem) {
    if (complete) complete();
    return;
  }
  GameObject* dough = img_FoodItem->gameObject();
  // The drop is measured from where the dough is now, so presses add up: four portions lower it 4
  // x 15 = 60, as far as one noodle press.
  DOLocalMoveY(dough, dough->localPosition().y - kPortionDrop, kPortionDropSeconds)
      ->SetTarget(dough)
      ->OnComplete(std::move(complete));
}

GameObject* NoodlePress::OnCreateSignleNoodle() {
  SoundSystem::PlaySound(kPortionOutSound);
  GameObject* portion = TakeFoodPicture(stepData.BiaoPi);
  if (!portion) {
    Log::LogErr("压面机取不到食材图片");
    return nullptr;
  }
  // Listed before its tween starts, so OnClose can return it to the pool mid-flight.
  movingItems_.push_back(portion);
  portion->SetParent(gameObject(), false);
  portion->SetLocalPosition(LocalOf(trans_NoodleInit));
  portion->SetLocalScale({0, 0, 1});
  portion->SetLocalEulerAngles({0, 0, 0});
  portion->SetActive(true);
  OnPressNoodleItemTween(portion);
  return portion;
}

void NoodlePress::OnPressNoodleItemTween(GameObject* portion) {
  DOScale(portion, kPortionScale, kPortionGrowSeconds)->SetTarget(portion);
  DOLocalMove(portion, LocalOf(trans_NoodleTarget), kPortionGrowSeconds)
      ->SetTarget(portion)
      ->OnComplete(Guarded([this, portion] {
        // The position must be read before the portion goes back to the pool. A second picture is
        // put at the same spot to travel to the plate, and Forget comes before InputPool so that
        // OnClose cannot return the same item twice.
        const Vec3 at = portion->position();
        if (Event_CreateSingleNoodle) Event_CreateSingleNoodle(at, stepData);
        OnPlateCreateSingleNoodle(at, stepData);
        Forget(movingItems_, portion);
        ItemPool::InputPool(portion);
      }));
}

void NoodlePress::OnPlateCreateSingleNoodle(Vec3 world, const StepData& data) {
  GameObject* portion = TakeFoodPicture(data.BiaoPi);
  if (!portion || !trans_FillPlate) {
    Log::LogErr("压面机取不到食材图片");
    if (portion) ItemPool::InputPool(portion);
    return;
  }
  movingItems_.push_back(portion);
  portion->SetPosition(world);
  portion->SetParent(trans_FillPlate, true);
  portion->SetLocalScale({kPortionScale, kPortionScale, 1});
  portion->SetLocalEulerAngles({0, 0, 0});
  const Vec2 plate = trans_FillPlate->size();
  // Picks a point within a tenth of the plate's size either side of its local origin: a plate 300
  // wide gives x from -30 to 30. The portion keeps its own z.
  Vec3 target = RandomHelper::Random2DPostion(-kPlateSpread * plate.x, kPlateSpread * plate.x,
                                              -kPlateSpread * plate.y, kPlateSpread * plate.y);
  target.z = portion->localPosition().z;
  SoundSystem::PlaySound(kPortionLandSound);
  portion->SetActive(true);
  OnPlateNoodleItemTween(portion, target, Guarded([this, portion] {
                           Forget(movingItems_, portion);
                           noodleItemList.push_back(portion);
                           // The portion is counted before the test. With a limit of 4, landings
                           // one to three re-arm the button and the fourth finishes. A limit of
                           // zero or less would finish at the first landing.
                           if (static_cast<int>(noodleItemList.size()) < limitCount) OnBtnTipsTween();
                           else OnFinsh();
                         }));
}

void NoodlePress::OnPlateNoodleItemTween(GameObject* portion, Vec3 localTarget, Action complete) {
  DOLocalMove(portion, localTarget, kPortionLandSeconds)->SetTarget(portion)->OnComplete(std::move(complete));
}

void NoodlePress::ShowEffect(const std::string& path, Action complete) {
  auto* effects = EffectComponent::Instan;
  // Without the effect component the completion runs straight away, so the step can still end.
  if (!effects) {
    if (complete) complete();
    return;
  }
  effects->ShowEffect_ByDic(&effectDic, path, trans_EffectPos ? trans_EffectPos : gameObject(), 1, kStarSeconds,
                            std::move(complete));
}

void NoodlePress::HidleEffect(const std::string& path) {
  if (auto* effects = EffectComponent::Instan) effects->HidleEffect(&effectDic, path);
}

void NoodlePress::OnFinsh() {
  // Lets one paste finish only once; OnPushPaste and OnClose clear the flag.
  if (finished_) return;
  finished_ = true;
  Log::LogErr("压面完成了");
  ShowEffect(EffectType::Effect_Star, Guarded([this] {
               if (Event_Finsh) Event_Finsh();
             }));
}

void NoodlePress::OnClose() {
  // Comes first so that the dough's rest position is known even if no paste was ever loaded.
  Init();
  SetCanCreate(false);
  finished_ = false;
  if (img_FoodItem) {
    img_FoodItem->gameObject()->SetLocalPosition(pos_FoodItemInit);
    img_FoodItem->gameObject()->SetActive(false);
  }
  OnCloseBtnTipsTween();
  if (fingerComponent) fingerComponent->OnClose();
  fingerComponent = nullptr;
  // The effects go back to the pool while the dictionary still lists them; clearing it first would
  // lose track of them.
  if (auto* effects = EffectComponent::Instan) effects->InputPool(&effectDic);
  effectDic.clear();
  DestroyNoodleAnimation();
  ItemPool::InputPool(noodleItemList);
  noodleItemList.clear();
  ItemPool::InputPool(movingItems_);
  movingItems_.clear();
  SetShowTip(false);
}

}  // namespace lp
