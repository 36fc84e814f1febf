#include "meta/savingpot/Tips_SavingPotView.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/GoldControlComponent.h"
#include "platform/AndroidAdsComponent.h"
#include "player/UserBagcomponent.h"
#include "shell/GameConst.h"
#include "shell/ItemPool.h"
#include "shell/LanguageComponent.h"
#include "shell/Log.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {
namespace {

UserBagcomponent* Bag() { return UserBagcomponent::Instan; }
AndroidAdsComponent* Ads() { return AndroidAdsComponent::Instan; }

void SetShown(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
void SetShown(Button* b, bool shown) {
  if (b) b->gameObject()->SetActive(shown);
}

int LimitOfLevel(int level) {
  switch (level) {
    case 1: return 10;
    case 2: return 30;
    case 3: return 100;
    default: return 1000;
  }
}

const char* const kVideoPage = "freeCoin";   // rewarded video of the pot
const char* const kInterstitialPage = "bank";
const char* const kInterstitialVideoPage = "pig";

}  // namespace

int Tips_SavingPotView::PayoutOfLevel(int level) { return LimitOfLevel(level + 1); }

// ---- set-up ------------------------------------------------------------------

void Tips_SavingPotView::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  FindChildren();
  img_Mask = gameObject()->GetComponent<Image>();
  if (img_Mask) color_MaskInit = img_Mask->color;
  for (Button* b : {btn_Close, btn_Receive, btn_Receive_Video, btn_ExplainTips})
    if (b) b->AddListener([this, b] { OnBtnClick(b); });
}

void Tips_SavingPotView::FindChildren() {
  trans_Bg = Child("Bg");
  trans_Pregess = Child("Bg/Pergess");
  trans_Full = Child("Bg/Img_Full");
  trans_SvaingPotLevel = Child("Bg/SavingPot_Level");
  trans_Level1 = Child("Bg/SavingPot_Level/Img_Level1");
  trans_Level2 = Child("Bg/SavingPot_Level/Img_Level2");
  trans_Level3 = Child("Bg/SavingPot_Level/Img_Level3");
  img_Progess_Full = ChildComponent<Image>("Bg/Pergess/Progess_Full");
  txt_Progess = ChildComponent<Text>("Bg/Pergess/txt_Progess");
  txt_Currency = ChildComponent<Text>("CurrencyBg_Img/Currency");
  txt_Reward = ChildComponent<Text>("Bg/Reward/txt_Reward");
  txt_Level = ChildComponent<Text>("Bg/Level/txt_Level");
  btn_Close = ChildComponent<Button>("Bg/Btn_Close");
  btn_Receive = ChildComponent<Button>("Bg/Btn_Receive");
  btn_Receive_Video = ChildComponent<Button>("Bg/Btn_Receive_Video");
  btn_ExplainTips = ChildComponent<Button>("Bg/Btn_Tips");
}

// ---- state -------------------------------------------------------------------

int Tips_SavingPotView::SavingPotLevel() const { return Bag() ? Bag()->SavePotLevel() : 1; }

void Tips_SavingPotView::SetSavingPotLevel(int level) {
  if (level < 1 || level > 3) return;  // no pot: the controls stay as they are
  SetShown(btn_Receive, level == 1);
  SetShown(btn_Receive_Video, level != 1);
  SetShown(trans_Level1, level == 1);
  SetShown(trans_Level2, level == 2);
  SetShown(trans_Level3, level == 3);
  if (txt_Reward) txt_Reward->text = fmt::format("+{0}", PayoutOfLevel(level));
  if (txt_Level) txt_Level->text = fmt::format("Lv.{0}", level);
}

bool Tips_SavingPotView::IsFull() const {
  return Bag() && Bag()->SavingPotGoldNum() >= Bag()->SavingPotCurrentLevelGoldMaxLimit();
}

void Tips_SavingPotView::SetIsFull(bool full) {
  SetShown(trans_Full, full);
  if (!trans_Full) return;
  if (full && !(tween_FullGlow && tween_FullGlow->IsActive())) {
    tween_FullGlow = DOLocalRotate(trans_Full, {0, 0, -360}, kGlowTurnSeconds)
                         ->SetEase(Ease::Linear)
                         ->SetLoops(-1, LoopType::Incremental)
                         ->SetTarget(trans_Full);
  } else if (!full && tween_FullGlow) {
    tween_FullGlow->Kill();
    tween_FullGlow.reset();
  }
}

// ---- showing -----------------------------------------------------------------

void Tips_SavingPotView::OnFresh() {
  if (img_Mask) img_Mask->color = color_MaskInit;
  OnFreshView();
  SoundSystem::PlaySound(SoundId::Open);
  TweenEffect::TipsViewEffect(trans_Bg, {});
}

void Tips_SavingPotView::OnFreshView() {
  canClick = true;
  if (txt_Currency) SetShown(txt_Currency->gameObject()->parent(), false);
  SetIsFull(IsFull());
  SetSavingPotLevel(SavingPotLevel());
  UserBagcomponent* bag = Bag();
  if (!bag) return;
  const int limit = bag->SavingPotCurrentLevelGoldMaxLimit();
  const int gold = bag->SavingPotGoldNum();
  if (txt_Progess) txt_Progess->text = fmt::format("{0}/{1}", gold + bag->SavingPotOverflowGoldNum(), limit);
  if (img_Progess_Full) img_Progess_Full->fillAmount = limit > 0 ? std::clamp(float(gold) / limit, 0.f, 1.f) : 0;
}

// ---- buttons -----------------------------------------------------------------

void Tips_SavingPotView::OnBtnClick(Button* sender) {
  if (!canClick || !sender) return;
  canClick = false;  // every button, the close too: one close is enough
  SoundSystem::PlaySound(SoundId::Click);
  TweenEffect::BtnClickEffect(sender->gameObject(), false, [this, sender] {
    if (sender == btn_Close) {
      CloseToCounter();
      if (GameConst::Is_OnLine_Chinese() && Ads()) Ads()->Show_Ads_Interstitial(false, kInterstitialPage);
    } else if (sender == btn_ExplainTips) {
      UIComponent::Instan->ShowByKey(UIType::UITips_SavingPotExplainView);
      UIComponent::Instan->Close(UIType::Tips_SavingPotView, true);
    } else if (!IsFull()) {
      ShowMessage(kNotFullText);
    } else if (sender == btn_Receive) {
      OnReceiveClick();
    } else if (sender == btn_Receive_Video) {
      OnVideoReceiveClick();
    }
  });
}

void Tips_SavingPotView::OnReceiveClick() {
  if (GameConst::Is_OnLine_Chinese() && Ads()) Ads()->Show_Ads_ChinaInterstitialVideoAdType(kInterstitialVideoPage);
  ReciveGold();
}

void Tips_SavingPotView::OnVideoReceiveClick() {
  if (!Ads()) {
    canClick = true;
    ShowMessage(kNoVideoText);
    return;
  }
  Ads()->Had_Ads_Video(kVideoPage, [this](bool ready) {
    if (!ready) {
      canClick = true;
      ShowMessage(kNoVideoText);
      return;
    }
    OnAdsReceiveGold();
  });
}

void Tips_SavingPotView::OnAdsReceiveGold() {
  // One video pays at most once. The Chinese line reports a close after every
  // video, also after its reward: a close once paid must not reopen the buttons
  // while the coins fly.
  auto paid = std::make_shared<bool>(false);
  Ads()->Show_Ads_Video(
      kVideoPage,
      [this, paid] {
        if (*paid) return;
        canClick = true;
        ShowMessage(kVideoClosedText);
      },
      [this, paid] {
        if (*paid) return;
        *paid = true;
        canClick = false;
        ReciveGold();
      });
}

void Tips_SavingPotView::ShowMessage(int code) {
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(code), TipsPopUpType::OneConfrimButton, false, "",
                       [this] { canClick = true; }, {}, {});
}

// ---- receiving ---------------------------------------------------------------

void Tips_SavingPotView::ReciveGold() {
  UserBagcomponent* bag = Bag();
  if (!bag || !bag->ShowSavingPot()) {
    Log::LogErr("存钱罐已经领完，不能再领取");
    CloseToCounter();
    return;
  }
  bag->ChangeUserSavingPotLevel(bag->SavePotLevel() + 1);
  bag->ReceiveSavingPotGold();
  const int payout = bag->SavingPotCurrentLevelGoldMaxLimit();
  OnGoldEffect(payout, [this] {
    if (Bag() && Bag()->ShowSavingPot()) OnFreshView();
    else CloseToCounter();
  });
}

void Tips_SavingPotView::OnGoldEffect(int goldNum, std::function<void()> complete) {
  GameObject* box = txt_Currency ? txt_Currency->gameObject()->parent() : nullptr;
  if (!box) {
    GoldControlComponent::FlyReward(goldNum, trans_Bg, Vec3{0, 0, 0}, nullptr, std::move(complete));
    return;
  }
  // The display starts at the balance before the payout (the flight credits
  // it) and shows the new one once the coins have landed.
  if (Bag()) txt_Currency->text = Bag()->GoldString();
  SetShown(box, true);
  GoldControlComponent::FlyReward(goldNum, trans_Bg, Vec3{0, 0, 0}, txt_Currency->gameObject(),
                                  [this, box, complete] {
                                    if (Bag() && txt_Currency) txt_Currency->text = Bag()->GoldString();
                                    Tweens::DelayedCall(kBalanceHoldSeconds, [box, complete] {
                                      box->SetActive(false);
                                      if (complete) complete();
                                    })->SetTarget(gameObject());
                                  });
}

void Tips_SavingPotView::CloseToCounter() {
  canClick = false;
  TweenEffect::TipsViewCloseEffect(trans_Bg, img_Mask, [] {
    UIComponent* ui = UIComponent::Instan;
    if (!ui) return;
    ui->ShowByKey(UIType::MainView);
    ui->Close(UIType::Tips_SavingPotView, true);
  });
}

}  // namespace lp
