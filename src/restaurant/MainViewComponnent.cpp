/*
 * Runs the counter: it puts the player's dishes on the plates, takes payment from customers and
 * leads to the other views. OnFresh prepares a show and OnEnter then starts the customers and
 * unlocks the buttons. A tap on a button other than the two sound toggles goes through OnBtnClick,
 * which locks the counter again until the next OnEnter. A sale is noted per seat in owedGold_ and
 * paid after the meal, or by PayOwedGold if that comes first. Answers from the bag and the ads
 * manager are matched with videoCheckRun_, so those of an ended check are dropped.
 */
#include "restaurant/MainViewComponnent.h"

#include <algorithm>

#include <fmt/format.h>

#include "cooking/toolkit/DropFoodItem.h"
#include "data/RandomHelper.h"
#include "data/ReadExcelHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/GoldControlComponent.h"
#include "meta/ShareComponent.h"
#include "meta/info/Tips_ShareComponent.h"
#include "meta/rewards/Tips_ReceiveGoldComponent.h"
#include "meta/shop/Tips_FreeFoodViewComponent.h"
#include "platform/AndroidAdsComponent.h"
#include "player/UserBagcomponent.h"
#include "restaurant/MenuViewComponent.h"
#include "restaurant/PersonClient.h"
#include "restaurant/PersonClientControl.h"
#include "restaurant/PersonPool.h"
#include "shell/GameState.h"
#include "shell/GameConst.h"
#include "shell/ItemPool.h"
#include "shell/EffectComponent.h"
#include "shell/GameError.h"
#include "shell/LanguageComponent.h"
#include "shell/LoadingViewComponent.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "tutorial/GuideSystem.h"

namespace lp {

namespace {
constexpr int kSoundShare = 16;
constexpr int kSoundCoins = 39;
constexpr const char* kDropTargetTag = "Person";
constexpr const char* kVideoScene = "freeCoin";
constexpr int kMenuGuideId = 4;  // the tutorial step lit when the menu opens from the counter
constexpr Color kGoldTextColor{1, 0.92f, 0.016f, 1};  // yellow
// The empty plate's wobble: angles (degrees) reached one after another.
constexpr float kWobbleAngles[] = {-10, 8, -6, 4, -2, 0};
constexpr float kWobbleStepSeconds = 0.22f;
constexpr float kPlateSlideSeconds = 0.2f;
constexpr float kPlateHideSeconds = 0.35f;
constexpr float kPotNudgeStepSeconds = 0.25f;
constexpr float kPayEffectSeconds = 1.2f;
constexpr float kPayEffectDepth = -50;

const char* const kLeftButtons[] = {"Back_Btn", "OpenVoice_Btn", "CloseVoice_Btn", "Setting_Btn",
                                    "Turntable_Btn", "Share_Btn", "Menu_Btn"};
const char* const kRightButtons[] = {"SignTips_Btn", "Shopping_Btn", "Btn_Video", "Btn_SavingPot", "Btn_FreeFood"};

UserBagcomponent* Bag() { return UserBagcomponent::Instan; }

void SetShown(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

// The pointer is cleared as well as the tween stopped, so later tests of the form "exists and is
// active" see that nothing runs and may start a new one.
void KillTween(SequencePtr& t) {
  if (t) t->Kill();
  t.reset();
}

// Without an ads manager each switch reads as off, which hides the features that depend on it,
// payments included.
bool SwitchOn(const char* name) {
  return AndroidAdsComponent::Instan && AndroidAdsComponent::Instan->GetSwithcState(name);
}
}  // namespace

void MainViewComponnent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  // Must come before BindButtons, which takes its nodes from the map filled here.
  FindChildren();
  BindButtons();
  RegisterMethod("OnEnter", [this] { OnEnter(); });
  // This hook and the one below store a lambda holding this in objects that live outside the view.
  // OnDestroy has to clear them, or they would call into a destroyed view.
  if (Bag()) Bag()->OnUserGoldChangeEvent = [this](bool isAdd, int32_t amount) { OnGoldChange(isAdd, amount); };
  GuideSystem::PauseCustomers = [this] {
    if (PersonClientControl) PersonClientControl->OnPause(false);
  };
}

void MainViewComponnent::OnDestroy() {
  if (Bag()) Bag()->OnUserGoldChangeEvent = nullptr;
  GuideSystem::PauseCustomers = nullptr;
  // Cleared only while it still points to this view, so a pointer already moved to another view is
  // left as it is.
  if (GuideSystem::mainViewComponnent == this) GuideSystem::mainViewComponnent = nullptr;
}

void MainViewComponnent::FindChildren() {
  if (GameObject* center = Child("Center")) {
    PersonClientControl = center->GetComponent<lp::PersonClientControl>();
    if (!PersonClientControl) PersonClientControl = center->AddComponent<lp::PersonClientControl>();
  }
  // Seats count from 0 in code and from 1 in node names: seat 0 uses "Plate1" and "GoldPos1". The
  // same index serves plateDic, the gold positions, the empty plates and owedGold_.
  for (int i = 0; i < kSeatCount; ++i) {
    if (GameObject* plate = Child(fmt::format("Buttom/Plate{0}", i + 1))) {
      auto* item = plate->GetComponent<DropFoodItem>();
      plateDic[i] = item ? item : plate->AddComponent<DropFoodItem>();
    }
    goldParentTrans_Array[i] = Child(fmt::format("Bg_Checkstand/GoldPos{0}", i + 1));
    nullPlates[i] = goldParentTrans_Array[i] ? goldParentTrans_Array[i]->Find("Img_NullPlate") : nullptr;
    if (nullPlates[i]) {
      // The resting place is read before any tween has moved the plate. Both the start of the next
      // slide and the clean-up after it return the plate to this point.
      nullPlateInitPos[i] = nullPlates[i]->localPosition();
      nullPlates[i]->SetActive(false);
    }
  }
  logo_CN = Child("Logo_CN");
  logo_EN = Child("Logo_EN");
  logo_China = Child("Logo_China");
  // The short node name is the key, so Btn finds a button without its path. A node that was not
  // found is stored as null, which SetShown and BindButton accept.
  for (const char* name : kLeftButtons) buttons[name] = Child(std::string("Left/") + name);
  for (const char* name : kRightButtons) buttons[name] = Child(std::string("Right/") + name);
  buttons["Btn_Add"] = Child("Right/CurrencyBg_Img/Btn_Add");
  img_SignIcon = Child("Right/SignTips_Btn/Img_Icon");
  red_Point = Child("Right/Btn_SavingPot/Red_Point");
  img_SavingPotProgess = ChildComponent<Image>("Right/Btn_SavingPot/Img_Progess");
  txt_SavingPotGold = ChildComponent<Text>("Right/Btn_SavingPot/txt_GoldNum");
  txt_Currency = ChildComponent<Text>("Right/CurrencyBg_Img/Currency");
}

void MainViewComponnent::BindButtons() {
  // The last argument is true for the two sound toggles only. They leave the player at the
  // counter, while the others lead to another view and so pass through the lock in OnBtnClick.
  BindButton(buttons["Back_Btn"], [this] { OnBack(); }, SoundId::Click, false);
  BindButton(buttons["OpenVoice_Btn"], [this] { OnOpenVoice(); }, SoundId::Click, true);
  BindButton(buttons["CloseVoice_Btn"], [this] { OnCloseVoice(); }, SoundId::Click, true);
  BindButton(buttons["Share_Btn"], [this] { OnShare(); }, kSoundShare, false);
  BindButton(buttons["Menu_Btn"], [this] { OnMenu(); }, SoundId::Click, false);
  for (const char* shop : {"SignTips_Btn", "Shopping_Btn", "Btn_Add"})
    BindButton(buttons[shop], [this] { OnShop(); }, SoundId::Click, false);
  BindButton(buttons["Setting_Btn"], [this] { ShowPopup(UIType::UITips_SettingView); }, SoundId::Click, false);
  BindButton(buttons["Turntable_Btn"], [this] { ShowPopup(UIType::UITips_TurntableView); }, SoundId::Click, false);
  BindButton(buttons["Btn_FreeFood"], [this] { OnFreeFood(); }, SoundId::Click, false);
  BindButton(buttons["Btn_Video"], [this] { OnVideo(); }, SoundId::Click, false);
  BindButton(buttons["Btn_SavingPot"], [this] { OnSavingPot(); }, SoundId::Click, false);
}

void MainViewComponnent::BindButton(GameObject* btn, std::function<void()> action, int sound, bool isVoice) {
  if (!btn) return;
  auto* b = btn->GetComponent<lp::Button>();
  if (!b) {
    // The button stays visible but has no listener, so the log is the only sign of the missing
    // component.
    Log::LogErr(fmt::format("按钮缺少Button组件: {}", btn->name()));
    return;
  }
  b->AddListener([this, btn, isVoice, sound, action = std::move(action)] { OnBtnClick(btn, isVoice, sound, action); });
}

GameObject* MainViewComponnent::Btn(const std::string& name) const {
  auto it = buttons.find(name);
  return it == buttons.end() ? nullptr : it->second;
}

DropFoodItem* MainViewComponnent::Plate(int slot) const {
  auto it = plateDic.find(slot);
  return it == plateDic.end() ? nullptr : it->second;
}

// ---- show and enter -------------------------------------------------------

void MainViewComponnent::OnFresh() {
  // Ends the check of an earlier show, so its pending answers are refused before the buttons are
  // set up again.
  StopVideoCheck();
  SoundSystem::PlayBgm(kCounterMusic);
  if (SoundComponent::Instan) SoundComponent::Instan->ChangeVolume_Bgm(kMusicVolume);
  // The customer control gets its link to this view once. Later shows only resume it, through
  // OnEnter.
  if (firstEnter) {
    firstEnter = false;
    if (PersonClientControl) PersonClientControl->Init(this);
    if (GameConst::Is_OnLine_Chinese() && AndroidAdsComponent::Instan) AndroidAdsComponent::Instan->OnShowPrivacyPolicy();
  }
  RefreshPlates();
  if (txt_Currency && Bag()) txt_Currency->text = Bag()->GoldString();
  SetShown(logo_CN, false);
  SetShown(logo_EN, false);
  SetShown(logo_China, false);
  RefreshButtonsByLine();
  // Runs after RefreshButtonsByLine has decided whether the pot is visible, and fills in its
  // numbers and its breathing.
  if (Bag() && Bag()->ShowSavingPot()) RefreshSavingPot();
  // While OnHidle is false the loading overlay is asked to close and the entry waits kEnterDelay,
  // so customers do not start at once behind it. Otherwise the entry follows immediately.
  if (!LoadingViewComponent::OnHidle) {
    LoadingSystem::CloseLoading(1.5f, LoadingType::LoadingType1);
    Invoke("OnEnter", kEnterDelay);
  } else {
    OnEnter();
  }
}

void MainViewComponnent::RefreshPlates() {
  // All plates are emptied first, because the loop below touches only slots that hold a dish.
  // Without this, a slot emptied since the last show would keep its old picture.
  for (auto& [slot, plate] : plateDic)
    if (plate) plate->SetNull();
  if (!Bag() || !ReadExcelHelper::Instacne) return;
  for (auto [slot, dishId] : Bag()->UserFoodIdBag()) {
    DropFoodItem* plate = Plate(slot);
    if (!plate || dishId <= 0) continue;
    const FoodData* dish = ReadExcelHelper::Instacne->GetFoodDataById(dishId);
    if (!dish) continue;  // the table logs unknown ids
    // The plate reports a sale through this callback. The cast yields null when the taker is not a
    // PersonClient, and OnSellFoodComplete handles that case.
    plate->SetData(*dish, slot, kDropTargetTag,
                   [this](int index, const FoodData& food, DishTaker* customer) {
                     OnSellFoodComplete(index, food, dynamic_cast<PersonClient*>(customer));
                   });
  }
}

void MainViewComponnent::RefreshButtonsByLine() {
  UserBagcomponent* bag = Bag();
  bool canShare = bag && bag->UserCanShare();
  bool showPot = bag && bag->ShowSavingPot();
  // This line returns early and needs no remote switches except through the rating offer. It has
  // the two sound toggles on the counter itself, where the other lines show the settings button
  // instead.
  if (GameConst::Is_OnLine_Google()) {
    SetShown(Btn("Setting_Btn"), false);
    SetShown(Btn("Turntable_Btn"), false);
    SetShown(Btn("Btn_FreeFood"), false);
    SetShown(Btn("Share_Btn"), canShare);
    bool voice = UserBagcomponent::Open_Voice();
    SetShown(Btn("OpenVoice_Btn"), voice);
    SetShown(Btn("CloseVoice_Btn"), !voice);
    if (bag) bag->SetOpen_Voice(voice);
    SetShown(Btn("Btn_SavingPot"), showPot);
    RefreshSignButton();
    return;
  }
  SetShown(Btn("OpenVoice_Btn"), false);
  SetShown(Btn("CloseVoice_Btn"), false);
  SetShown(Btn("Btn_FreeFood"), true);
  SetShown(Btn("Setting_Btn"), true);
  SetShown(Btn("Share_Btn"), canShare && SwitchOn("share"));
  SetShown(Btn("Turntable_Btn"), SwitchOn("littlegame"));
  // One switch governs the shop, the add button, the saving pot and the sign-in button together.
  // The video check depends on it too, since it is started from the sign-in answer.
  bool pay = SwitchOn("pay_estimate");
  SetShown(Btn("Shopping_Btn"), pay);
  SetShown(Btn("Btn_Add"), pay);
  if (pay) {
    SetShown(Btn("Btn_SavingPot"), showPot);
    RefreshSignButton();
  } else {
    // Without payments there is no shop to sign in at and no video check.
    SetShown(Btn("SignTips_Btn"), false);
    SetShown(Btn("Btn_SavingPot"), false);
  }
}

void MainViewComponnent::RefreshSignButton() {
  if (!Bag()) return;
  // A show's answer that comes after the view was left again starts nothing.
  const long long run = videoCheckRun_;
  Bag()->JudgeUserCanSign([this, run](bool canSign, int64_t) {
    if (run != videoCheckRun_ || !InShow()) return;
    SetShown(Btn("SignTips_Btn"), canSign);
    KillTween(tween_SignIcon);
    // A killed breathing tween can stop at any size, so the icon goes back to full scale before a
    // new tween starts or the icon rests.
    if (img_SignIcon) img_SignIcon->SetLocalScale({1, 1, 1});
    if (canSign && img_SignIcon) tween_SignIcon = TweenEffect::BreatheLoopTweenEffect(img_SignIcon, TweenEffect::kSignBreathe);
    // Starts whether or not the player can sign in. It also raises videoCheckRun_, so a repeated
    // answer to the same request would no longer match.
    StartVideoCheck();
  });
}

void MainViewComponnent::RefreshSavingPot() {
  UserBagcomponent* bag = Bag();
  GameObject* pot = Btn("Btn_SavingPot");
  if (!bag || !pot) return;
  int cap = bag->SavingPotCurrentLevelGoldMaxLimit();
  int gold = bag->SavingPotGoldNum();
  // Reaching the limit already counts as full. With 50 of 200 the bar stands at 0.25 and the text
  // reads "50/200". With 200 in the pot and 30 in overflow the bar is at 1 and the text reads
  // "230/200", since overflow counts in the text only.
  bool full = gold >= cap;
  SetShown(red_Point, full);
  // A breathing tween that is still active is kept, because this method runs after each payment
  // while the pot is in use and a restart would make the motion jump.
  if (full && !(tween_SavingPotFull && tween_SavingPotFull->IsActive())) {
    tween_SavingPotFull = TweenEffect::BreatheLoopTweenEffect(pot, TweenEffect::kRewardBreathe);
  } else if (!full && tween_SavingPotFull) {
    KillTween(tween_SavingPotFull);
    pot->SetLocalScale({1, 1, 1});
  }
  // The test on cap avoids a division by zero, and the cast keeps the quotient from being cut to 0
  // for a pot that is partly filled.
  if (img_SavingPotProgess) img_SavingPotProgess->fillAmount = cap > 0 ? static_cast<float>(gold) / cap : 0;
  if (txt_SavingPotGold)
    txt_SavingPotGold->text = fmt::format("{0}/{1}", gold + bag->SavingPotOverflowGoldNum(), cap);
}

void MainViewComponnent::OnEnter() {
  // The delayed call from OnFresh may arrive after the view was covered or closed. Going on would
  // resume the customers and unlock the buttons behind another view.
  if (!InShow()) return;  // closed again before the delayed entry ran
  if (AndroidAdsComponent::Instan) AndroidAdsComponent::Instan->Hidle_Ads_Icon();
  if (PersonClientControl) PersonClientControl->OnContiniu();
  canClick = true;
  if (GameConst::FinshOneFood) {
    // Cleared before the offer, so one finished dish leads to at most one offer, however often the
    // counter is entered afterwards.
    GameConst::FinshOneFood = false;
    OfferPopupByCookCount();
  }
}

void MainViewComponnent::OfferPopupByCookCount() {
  int n = UserBagcomponent::CookCount();
  // A player who has rated is never asked again, at any cook count.
  bool mayAskRating = !UserBagcomponent::UserHasAppraise() && (GameConst::Is_OnLine_Google() || SwitchOn("showMarket"));
  if (n == 3) {
    if (mayAskRating) ShowPopup(UIType::Tips_AppraiseView);
    return;
  }
  // True at 12, 15, 18 and so on: 12 - 9 = 3 divides by 3, while 10 and 11 leave remainders of 1
  // and 2. The third dish has its own branch above, which asks without a draw.
  if (n >= 10 && (n - 9) % 3 == 0) {
    std::string key = RandomHelper::RandomPopViewName();
    if (key.empty()) return;
    Log::LogInfo("随机到的弹窗界面的名字 viewname:  " + key);
    if (key == UIType::Tips_AppraiseView && mayAskRating) ShowPopup(key);
  }
}

// ---- buttons --------------------------------------------------------------

bool MainViewComponnent::GuideBlocksButtons() const {
  // Blocks while the tutorial is enabled but neither started nor finished and its step is still
  // below 2. OnBtnClick asks this for buttons that leave the counter, so the sound toggles keep
  // working.
  return GameState::ShowGuide && !GameConst::GuideStart && !GameConst::GuideFinsh() && GameConst::CurrentGuideStepId < 2;
}

void MainViewComponnent::OnBtnClick(GameObject* btn, bool isVoice, int sound, std::function<void()> action) {
  if (!canClick) return;
  if (!isVoice) {
    if (GuideBlocksButtons()) return;
    if (GameConst::GuideIsShow) GuideSystem::HidleGuide();
    // From here to the next OnEnter further taps are ignored, so a double tap cannot open two
    // views. Each action behind such a button must therefore lead to a view from which the counter
    // is entered again.
    canClick = false;
    // Makes InShow false at once, before the click effect ends. Pending sign-in and video answers
    // then fail their tests and cannot change buttons on the way out.
    MarkNotShown();
    StopVideoCheck();
    if (PersonClientControl) PersonClientControl->OnPause(true);
  }
  SoundSystem::PlaySound(sound);
  // The action is handed to the effect instead of being called here, so locking, pausing and the
  // sound come before it.
  TweenEffect::BtnClickEffect(btn, false, std::move(action));
}

void MainViewComponnent::OnBack() {
  UIComponent::Instan->ShowByKey(UIType::HomeView);
  UIComponent::Instan->Close(UIType::MainView, true);
}

void MainViewComponnent::OnOpenVoice() {
  // OpenVoice_Btn is the button seen while sound is on, so tapping it turns the sound off and puts
  // CloseVoice_Btn in its place.
  if (SoundComponent::Instan) SoundComponent::Instan->Voice_Close();
  SetShown(Btn("OpenVoice_Btn"), false);
  SetShown(Btn("CloseVoice_Btn"), true);
  if (Bag()) Bag()->SetOpen_Voice(false);
}

void MainViewComponnent::OnCloseVoice() {
  SetShown(Btn("CloseVoice_Btn"), false);
  SetShown(Btn("OpenVoice_Btn"), true);
  if (Bag()) Bag()->SetOpen_Voice(true);
  if (SoundComponent::Instan) SoundComponent::Instan->Voice_Open();
  // The counter music is requested again once sound is on, followed by its volume, in the same
  // order as in OnFresh.
  SoundSystem::PlayBgm(kCounterMusic);
  if (SoundComponent::Instan) SoundComponent::Instan->ChangeVolume_Bgm(kMusicVolume);
}

void MainViewComponnent::OnShare() {
  GameObject* video = Btn("Btn_Video");
  // The video button is hidden for the picture only. Its former state is remembered, so a button
  // that was not visible does not appear after the capture.
  bool videoWasShown = video && video->activeSelf();
  SetShown(video, false);
  GameObject* logo = GameConst::Is_OnLine_Chinese() ? logo_China : GameConst::IsChinese() ? logo_CN : logo_EN;
  SetShown(logo, true);
  // Shared by both paths below: it undoes the changes made for the picture and then opens the
  // popup. Without a ShareComponent it runs at once with a null picture.
  auto restoreAndShow = [this, video, videoWasShown](std::shared_ptr<const CaptureSprite> picture) {
    SetShown(video, videoWasShown);
    SetShown(logo_CN, false);
    SetShown(logo_EN, false);
    SetShown(logo_China, false);
    ShowPopup(UIType::Tips_ShareView, [picture](GameObject* view) {
      if (auto* popup = view ? view->GetComponent<Tips_ShareComponent>() : nullptr) popup->SetData(picture);
    });
  };
  if (!ShareComponent::Instan) {
    restoreAndShow(nullptr);
    return;
  }
  // The capture comes at the end of the next drawn frame, with the logo on it.
  ShareComponent::Instan->CaptureScreenshot(restoreAndShow);
}

void MainViewComponnent::OnMenu() {
  ShowPopup(UIType::MenuView, [](GameObject* view) {
    if (auto* menu = view ? view->GetComponent<MenuViewComponent>() : nullptr) menu->SetData(nullptr, kMenuGuideId);
  });
}

void MainViewComponnent::OnShop() { ShowPopup(UIType::ShoppingView); }

void MainViewComponnent::OnVideo() {
  KillTween(tween_Video);
  // Hidden as soon as it is used. Whether it returns is decided by the first check after the
  // counter is entered again.
  SetShown(Btn("Btn_Video"), false);
  ShowPopup(UIType::Tips_ReceiveGoldView, [](GameObject* view) {
    if (auto* popup = view ? view->GetComponent<Tips_ReceiveGoldComponent>() : nullptr)
      popup->SetData(kReceiveGoldAmount, true);
  });
}

void MainViewComponnent::OnFreeFood() {
  ShowPopup(UIType::UITips_FreeFoodView, [](GameObject* view) {
    if (auto* popup = view ? view->GetComponent<Tips_FreeFoodViewComponent>() : nullptr) popup->SetData(true);
  });
}

void MainViewComponnent::OnSavingPot() {
  GuideSystem::HidleGuide();
  if (Bag() && !Bag()->UserHadOpenSavingPotView()) {
    // Set before the popup opens, so the explanation comes up on the first tap and later taps go
    // straight to the pot.
    Bag()->SetUserHadOpenSavingPotView(true);
    ShowPopup(UIType::UITips_SavingPotExplainView);
  } else {
    ShowPopup(UIType::Tips_SavingPotView);
  }
}

// A view this build does not have yet answers with the "coming soon" message;
// the counter is entered again when that message closes.
void MainViewComponnent::ShowPopup(const std::string& key, std::function<void(GameObject*)> then) {
  GameObject* view = nullptr;
  try {
    // A GameError here means the view could not be shown. The handler in then is skipped, as there
    // is no view to fill.
    view = UIComponent::Instan->ShowByKey(key);
  } catch (const GameError& e) {
    Log::LogErr(fmt::format("{}: {}", key, e.what()));
    ShowComingSoon();
    return;
  }
  // Kept outside the try block, so an error thrown while filling the view is not mistaken for a
  // missing one. The view may be null, which the handlers passed in this class check themselves.
  if (then) then(view);
}

void MainViewComponnent::ShowComingSoon() {
  // OnBtnClick has already locked the buttons and paused the customers, and OnEnter is what undoes
  // both. Without this step, closing the message would leave a counter that does not respond.
  auto reenter = [] {
    if (UIComponent::Instan) UIComponent::Instan->ShowByKey(UIType::MainView);
  };
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(kComingSoonText), TipsPopUpType::OneConfrimButton, false, "",
                       reenter, nullptr, nullptr);
}

// ---- video button ---------------------------------------------------------

void MainViewComponnent::StartVideoCheck() {
  startFreshAds_Video = true;
  // A new number separates this check from the previous one, so an answer still on its way from
  // the older check is not taken for a fresh one.
  ++videoCheckRun_;
  freshTimer = kVideoCheckSeconds;  // the first check runs on the next frame
}

void MainViewComponnent::StopVideoCheck() {
  startFreshAds_Video = false;
  // Raising the number here matters as much as clearing the flag. If a new check began before an
  // old answer arrived, the flag alone would let that answer through.
  ++videoCheckRun_;
}

bool MainViewComponnent::VideoCheckStillRuns(long long run) const {
  return run == videoCheckRun_ && startFreshAds_Video && InShow();
}

void MainViewComponnent::Update(float dt) {
  if (!InShow() || !startFreshAds_Video) return;
  freshTimer += dt;
  // The comparison is strict, so a timer preset to kVideoCheckSeconds passes with the first
  // positive dt. It then restarts from 0 for a full interval.
  if (freshTimer <= kVideoCheckSeconds) return;
  freshTimer = 0;
  CheckVideoButton();
}

// The time and the ads manager answer later; an answer for a check that is
// over (the view was left or another button was pressed) changes nothing.
void MainViewComponnent::CheckVideoButton() {
  if (!Bag()) return;
  const long long run = videoCheckRun_;
  // Two questions are asked in turn: whether gold may be received now, and if so, whether a video
  // is ready. The run is tested after each answer, because the view can be left during either
  // wait.
  Bag()->UserCanReceiveGold(
      [this, run] {
        if (!AndroidAdsComponent::Instan || !VideoCheckStillRuns(run)) return;
        AndroidAdsComponent::Instan->Had_Ads_Video(kVideoScene, [this, run](bool ready) {
          if (VideoCheckStillRuns(run)) SetVideoButtonShown(ready);
        });
      },
      [this, run] {
        if (VideoCheckStillRuns(run)) SetShown(Btn("Btn_Video"), false);
      });
}

void MainViewComponnent::SetVideoButtonShown(bool shown) {
  GameObject* video = Btn("Btn_Video");
  SetShown(video, shown);
  if (!shown) {
    KillTween(tween_Video);
    if (video) video->SetLocalScale({1, 1, 1});
    return;
  }
  // The check repeats while the counter is shown, so a tween already active is left to run instead
  // of starting over at each positive answer.
  if (video && !(tween_Video && tween_Video->IsActive()))
    tween_Video = TweenEffect::BreatheLoopTweenEffect(video, TweenEffect::kRewardBreathe);
}

// ---- selling and paying ---------------------------------------------------

void MainViewComponnent::OnGoldChange(bool, int) {
  // The text is read from the bag's total and not built from the reported change, so the display
  // cannot drift from the real balance.
  if (!txt_Currency || !Bag()) return;
  txt_Currency->text = Bag()->GoldString();
  txt_Currency->color = kGoldTextColor;
}

void MainViewComponnent::OnSellFoodComplete(int slot, const FoodData& dish, PersonClient* customer) {
  Log::LogInfo(fmt::format("{0} 食物被售出   菜品名字为：  {1}", slot, dish.CN_MenuName));
  if (!customer) {
    Log::LogErr("拖拽食物获取到的顾客角色  PersonClient 为Null");
    return;
  }
  // Compared before SellFooByPerson, so the result does not depend on what that call does to the
  // customer's order.
  bool ordered = customer->CurrentFoodData && customer->CurrentFoodData->Id == dish.Id;
  // Called for a wrong dish too, so that the customer can react. In that case the method ends
  // below: nothing is owed and the dish stays in the bag.
  customer->SellFooByPerson(dish.Id);
  if (!ordered) return;
  // The price is only noted here, since the gold is paid after the meal. The range test protects
  // the array from a customer without a valid seat.
  if (customer->currentIndex >= 0 && customer->currentIndex < kSeatCount) owedGold_[customer->currentIndex] += dish.SellPrice;
  if (Bag()) Bag()->ConsumBagFood(dish.Id, slot);
}

int MainViewComponnent::OwedGold() const {
  int owed = 0;
  for (int gold : owedGold_) owed += gold;
  return owed;
}

void MainViewComponnent::PayOwedGold() {
  UserBagcomponent* bag = Bag();
  // Without a bag the debts stay noted, so a later call can still settle them.
  if (!bag) return;
  for (int& owed : owedGold_) {
    if (owed <= 0) continue;
    Log::LogInfo(fmt::format("退出前结算顾客未付的菜钱: {0}", owed));
    // The pot receives the sum in addition to the purse, not instead of it. With 20 owed at one
    // seat and 15 at another, the purse gains 35 and a pot in use is credited with the same
    // amounts.
    if (bag->ShowSavingPot()) bag->AddSavingPotGold(owed, false);
    bag->AddGold(owed);
    // Zeroed right after paying, so a second call finds nothing left to pay.
    owed = 0;
  }
}

void MainViewComponnent::OnEattingPutDownPlateTween(int goldCount, int seat) {
  if (seat < 0 || seat >= kSeatCount) return;
  GameObject* plate = nullPlates[seat];
  if (EffectComponent::Instan && goldParentTrans_Array[seat])
    EffectComponent::Instan->ShowEffect(EffectType::Effect_Jiesuo, goldParentTrans_Array[seat], kPayEffectSeconds,
                                        nullptr, 1, kPayEffectDepth);
  auto pay = [this, goldCount, seat] {
    // The debt comes off before the coins fly, so PayOwedGold does not pay the same sum again. The
    // floor of 0 covers a payment larger than the note: 50 owed and 30 paid leaves 20, while 30
    // owed and 45 paid leaves 0.
    owedGold_[seat] = std::max(0, owedGold_[seat] - goldCount);
    bag_Gold = savepot_Gold = goldCount;
    UserBagcomponent* bag = Bag();
    if (bag && bag->ShowSavingPot()) {
      bag->AddSavingPotGold(goldCount, false);
      GameObject* pot = Btn("Btn_SavingPot");
      if (goldCount > 0 && pot) {
        // Two nudges would pull at the same scale, so the older one is stopped first. The new one
        // swells to 1.1 twice and ends at 1 after four steps, one second in all.
        KillTween(tween_SavingPotNudge);
        tween_SavingPotNudge = Sequence::Create();
        for (float s : {1.1f, 1.f, 1.1f, 1.f}) tween_SavingPotNudge->Append(DOScale(pot, s, kPotNudgeStepSeconds));
        tween_SavingPotNudge->SetTarget(pot);
      }
      RefreshSavingPot();
    }
    SoundSystem::PlaySound(kSoundCoins);
    StartGoldFlight(goldCount, seat);
  };
  // Without an empty plate there is nothing to animate, but the payment must still be made.
  if (!plate) {
    pay();
    return;
  }
  // Position, angle and scale are all restored, since an earlier run may have been cut short and
  // the hiding tween ends at scale 0, where the plate would be invisible.
  KillTween(tween_NullPlate[seat]);
  plate->SetLocalPosition(nullPlateInitPos[seat]);
  plate->SetLocalEulerAngles({0, 0, 0});
  plate->SetLocalScale({1, 1, 1});
  plate->SetActive(true);
  auto seq = Sequence::Create();
  // The target is the origin of the plate's parent, the seat's gold position, so the same value
  // works for each seat.
  seq->Append(DOLocalMove(plate, {0, 0, 0}, kPlateSlideSeconds));
  for (float angle : kWobbleAngles) seq->Append(DOLocalRotate(plate, {0, 0, angle}, kWobbleStepSeconds));
  // The payment is the last step of the sequence, so it depends on the sequence running to its
  // end.
  seq->AppendCallback([this, plate, seat, pay] {
    plate->SetLocalEulerAngles({0, 0, 0});
    plate->SetActive(false);
    plate->SetLocalPosition(nullPlateInitPos[seat]);
    KillTween(tween_NullPlate[seat]);
    pay();
  });
  seq->SetTarget(plate);
  tween_NullPlate[seat] = seq;
}

void MainViewComponnent::StartGoldFlight(int goldCount, int seat) {
  GameObject* group = ItemPool::TryGetNewItem(UIItemType::GoldGroup);
  auto* flight = group ? group->GetComponent<GoldControlComponent>() : nullptr;
  GameObject* anchor = goldParentTrans_Array[seat];
  // A missing part costs only the animation: the gold is added directly, and the plate gets the
  // same call that the end of a flight would make.
  if (!flight || !anchor || !txt_Currency) {
    Log::LogErr("金币飞行组件缺失，直接加金币");
    if (Bag()) Bag()->AddGold(goldCount);
    OnNullPlateHidleTween(seat);
    return;
  }
  // Assigned before SetData, so the handler is in place when the flight begins. The seat passed as
  // the last argument is the index expected back here.
  flight->OnTweenFinshEvent = [this](int index) { OnNullPlateHidleTween(index); };
  flight->SetData(goldCount, gameObject(), anchor->position(), txt_Currency->gameObject(), true, true, seat);
}

void MainViewComponnent::OnNullPlateHidleTween(int seat) {
  if (seat < 0 || seat >= kSeatCount) return;
  GameObject* plate = nullPlates[seat];
  // The plate sequence hides the plate before it pays, so a plate that is already hidden is left
  // alone.
  if (!plate || !plate->activeSelf()) return;
  // OutBack overshoots its target, so the scale dips slightly below 0 before it settles there. The
  // plate is then hidden and moved back, ready for the next slide.
  DOScale(plate, 0.f, kPlateHideSeconds)
      ->SetEase(Ease::OutBack)
      ->SetTarget(plate)
      ->OnComplete([this, plate, seat] {
        plate->SetActive(false);
        plate->SetLocalPosition(nullPlateInitPos[seat]);
      });
}

void MainViewComponnent::OnCovered() {
  // With InShow false, Update stops counting and answers to a running video check are refused,
  // although the check itself is not ended here.
  MarkNotShown();
  if (PersonClientControl) PersonClientControl->OnPause(true);
}

// ---- close ----------------------------------------------------------------

void MainViewComponnent::OnClose() {
  UIBaseComponent::OnClose();
  if (PersonClientControl) PersonClientControl->OnPause(true);
  // The looping and nudging tweens end with the show. The plate sequences are not among them:
  // killing one would skip the payment in its callback and leave the sum in owedGold_.
  KillTween(tween_Video);
  KillTween(tween_SavingPotNudge);
  KillTween(tween_SignIcon);
  KillTween(tween_SavingPotFull);
  StopVideoCheck();
  freshTimer = 0;
}

}  // namespace lp
