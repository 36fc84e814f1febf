/*
 * Drives one dish slot: it draws a dish as locked or unlocked and turns a click into cooking, a
 * free-dish offer, a gold offer or a purchase. SetData copies the dish into dish_ and sets
 * hasDish_; the lock test, the drawing and the click then work from that copy. The player's bag
 * decides whether the dish is locked and whether the gold covers its price. The pulse tween runs
 * apart from this, and a click or a reset stops it.
 */
#include "restaurant/MenuFoodItem.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/rewards/Tips_ReceiveGoldComponent.h"
#include "meta/shop/Tips_FreeFoodViewComponent.h"
#include "player/UserBagcomponent.h"
#include "restaurant/StepMoveComponent.h"
#include "restaurant/UnlockEffect.h"
#include "shell/GameConst.h"
#include "shell/GameError.h"
#include "shell/LanguageComponent.h"
#include "shell/LoadingViewComponent.h"
#include "shell/Log.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "tutorial/GuideSystem.h"

namespace lp {

namespace {
// A missing child is logged and gives null, so the members filled from here are null-checked
// before use. A child that exists but lacks the component is not logged.
template <typename T>
T* ComponentAt(GameObject* root, const char* path) {
  GameObject* o = root->Find(path);
  if (!o) {
    Log::LogErr(fmt::format("{} 找不到子物体 {}", root->name(), path));
    return nullptr;
  }
  return o->GetComponent<T>();
}
GameObject* ObjectAt(GameObject* root, const char* path) {
  GameObject* o = root->Find(path);
  if (!o) Log::LogErr(fmt::format("{} 找不到子物体 {}", root->name(), path));
  return o;
}
void SetActive(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
// Shows a popup by key; a popup this build does not register is logged.
GameObject* ShowPopup(const std::string& key) {
  try {
    return UIComponent::Instan->ShowByKey(key);
  } catch (const GameError& e) {
    Log::LogErr(fmt::format("{}: {}", key, e.what()));
    return nullptr;
  }
}
}  // namespace

void MenuFoodItem::Init() {
  // SetData, SetNull and ResetItem all call Init. Without this guard the button would collect
  // another listener each time, and one click would act several times.
  if (initialised_) return;
  initialised_ = true;
  GameObject* self = gameObject();
  btn_Item = self->GetComponent<Button>();
  price = ObjectAt(self, "Price");
  txt_Price = ComponentAt<Text>(self, "Price/txt_Price");
  lockIcon = ObjectAt(self, "Lock");
  img_Food = ComponentAt<Image>(self, "Food_Img");
  txt_FoodName = ComponentAt<Text>(self, "Img_FoodNameBg/txt_FoodName");
  obj_Video = ObjectAt(self, "Video");
  txt_Video = ObjectAt(self, "txt_Video");
  self->SetActive(false);
  if (btn_Item) btn_Item->AddListener([this] { OnMenuItemBtnClick(); });
}

bool MenuFoodItem::Null() const { return !gameObject()->activeSelf(); }

// Searches the bag's list on each call and keeps no flag of its own. With no dish or no bag it
// answers false, which draws the slot as unlocked; the click handler tests both cases itself
// before it relies on this.
bool MenuFoodItem::Lock() const {
  auto* bag = UserBagcomponent::Instan;
  if (!hasDish_ || !bag) return false;
  const auto& ids = bag->UserUnlockFoodIds();
  return std::find(ids.begin(), ids.end(), dish_.Id) == ids.end();
}

bool MenuFoodItem::isFreeFoodId() const {
  auto* bag = UserBagcomponent::Instan;
  if (!hasDish_ || !bag || !GameConst::Is_OnLine_Chinese()) return false;
  const auto& ids = bag->FreeFoodIds();
  return std::find(ids.begin(), ids.end(), dish_.Id) != ids.end();
}

void MenuFoodItem::SetData(const FoodData* dish) {
  Init();
  if (!dish) {
    SetNull();
    return;
  }
  // The copy must be in place before SetLock(Lock()) below, since Lock and isFreeFoodId both look
  // up dish_.Id and answer false while hasDish_ is unset.
  dish_ = *dish;
  hasDish_ = true;
  if (txt_FoodName) txt_FoodName->SetText(GameConst::IsChinese() ? dish->CN_MenuName : dish->En_MenuName);
  if (txt_Price) txt_Price->SetText(std::to_string(dish->Price));
  gameObject()->SetActive(true);
  if (img_Food) img_Food->SetSpriteByName(dish->Icon);
  SetLock(Lock());
}

void MenuFoodItem::SetNull() {
  Init();
  gameObject()->SetActive(false);
  hasDish_ = false;
  dish_ = FoodData{};
}

// Draws the state it is given and stores nothing. A locked slot shows either the price with the
// padlock or the two video objects, never a mix, because both pairs hang on the same flag.
void MenuFoodItem::SetLock(bool locked) {
  if (img_Food) img_Food->gray = locked;
  if (!locked) {
    SetActive(price, false);
    SetActive(lockIcon, false);
    SetActive(obj_Video, false);
    SetActive(txt_Video, false);
    return;
  }
  const bool byVideo = isFreeFoodId();
  SetActive(price, !byVideo);
  SetActive(lockIcon, !byVideo);
  SetActive(obj_Video, byVideo);
  SetActive(txt_Video, byVideo);
}

void MenuFoodItem::ItemTipsTween() {
  if (!img_Food) return;
  // A pulse still running would drive the same scale as the new one.
  KillTips();
  GameObject* picture = img_Food->gameObject();
  // A negative x scale marks a mirrored picture, and its pulse has to stay negative: rest (-1, 1,
  // 1) grows to (-1.2, 1.2, 1.2). Tweening it to (1.2, 1.2, 1.2) would squeeze x through 0 and
  // turn the picture over.
  const bool mirrored = picture->localScale().x < 0;
  const Vec3 rest = mirrored ? page1ScaleOne : Vec3{1, 1, 1};
  const Vec3 peak = mirrored ? Vec3{rest.x * 1.2f, rest.y * 1.2f, rest.z * 1.2f} : Vec3{1.2f, 1.2f, 1.2f};
  constexpr float kBeat = 0.25f;
  sequence_Tips = Sequence::Create();
  sequence_Tips->Append(DOScale(picture, peak, kBeat))
      ->Append(DOScale(picture, rest, kBeat))
      ->Append(DOScale(picture, peak, kBeat))
      ->Append(DOScale(picture, rest, kBeat))
      ->SetTarget(picture);
}

void MenuFoodItem::KillTips() {
  if (sequence_Tips) sequence_Tips->Kill();
  sequence_Tips.reset();
}

// The pulse is killed before the scale is put back, so that it cannot move the picture again
// afterwards. The dish itself stays on the slot: dish_ and hasDish_ are not touched.
void MenuFoodItem::ResetItem() {
  Init();
  gameObject()->SetLocalEulerAngles({0, 0, 0});
  KillTips();
  if (!img_Food) return;
  GameObject* picture = img_Food->gameObject();
  picture->SetLocalScale(picture->localScale().x < 0 ? page1ScaleOne : Vec3{1, 1, 1});
  picture->SetLocalEulerAngles({0, 0, 0});
}

// ---- the click ---------------------------------------------------------------

void MenuFoodItem::OnMenuItemBtnClick() {
  if (Null() || !hasDish_) return;
  KillTips();
  Log::LogInfo("有效点击   点击到的菜品名字:  " + dish_.CN_MenuName);
  auto* bag = UserBagcomponent::Instan;
  if (!bag) return;
  // A full counter comes first: nothing can be cooked or unlocked until a plate is free.
  if (bag->BagFootFull() == -1) {
    TipsSystem::ShowTips(LanguageComponent::GetMultilingual(kBagFullText), TipsPopUpType::OneConfrimButton, false,
                         "", nullptr, nullptr, nullptr);
    Log::LogErr("背包已满......");
    return;
  }
  GuideSystem::HidleGuide();
  // The free-dish test comes before the price test, so a locked dish on the free list is not
  // offered for gold. The price test is strict: a dish of 20 with 20 gold goes to the unlock
  // question, with 19 gold to the receive-gold popup.
  if (!Lock()) {
    StartCooking();
  } else if (isFreeFoodId()) {
    // The free-dish popup is told it was not entered from the counter.
    if (GameObject* view = ShowPopup(UIType::UITips_FreeFoodView))
      if (auto* popup = view->GetComponent<Tips_FreeFoodViewComponent>()) popup->SetData(false);
  } else if (dish_.Price > bag->Gold()) {
    // The receive-gold popup offers kReceiveGoldOffer gold.
    if (GameObject* view = ShowPopup(UIType::Tips_ReceiveGoldView))
      if (auto* popup = view->GetComponent<Tips_ReceiveGoldComponent>()) popup->SetData(kReceiveGoldOffer, false);
  } else {
    AskUnlock();
  }
}

void MenuFoodItem::StartCooking() {
  SoundSystem::PlaySound(SoundId::Click);
  UIComponent* ui = UIComponent::Instan;
  ui->Close(UIType::MenuView, true);
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);
  ui->Show<StepMoveComponent>(UIType::StepMoveView);
  Log::LogInfo(fmt::format("当前制作的菜品   name:  {}    Id:    {}", dish_.CN_MenuName, dish_.Id));
  // The view is looked up only after Show has been called for it. It is handed the address of this
  // slot's own copy, which ResetItem leaves alone but SetData and SetNull overwrite.
  if (auto* sequencer = ui->GetView<StepMoveComponent>(UIType::StepMoveView)) sequencer->SetNeedCookFoodData(&dish_);
}

void MenuFoodItem::AskUnlock() {
  // The answer comes later, when this slot may already be destroyed, so the callback tests a weak
  // reference before it touches the slot.
  std::weak_ptr<GameObject> self = gameObject()->weak();
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(kUnlockAskText), TipsPopUpType::TwoConfrinAndCancelButton,
                       true, "",
                       [this, self] {
                         if (!self.expired()) Unlock();
                       },
                       nullptr, nullptr);
}

void MenuFoodItem::Unlock() {
  auto* bag = UserBagcomponent::Instan;
  if (!bag || !hasDish_) return;
  // With the id recorded first, Lock already answers false for this dish by the time the slot is
  // redrawn.
  bag->AddUserUnLockFoodId(dish_.Id);
  SetLock(false);
  if (img_Food) img_Food->gray = false;
  SoundSystem::PlaySound(kUnlockSound);
  bag->ConsumeGold(dish_.Price);
  UnlockEffect::Show(btn_Item ? btn_Item->gameObject() : gameObject());
}

}  // namespace lp
