#include "meta/shop/FreeFoodItem.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "data/ReadExcelHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AndroidAdsComponent.h"
#include "player/SaveGameDataHelper.h"
#include "player/SystemTimeHelper.h"
#include "player/UserBagcomponent.h"
#include "shell/GameConst.h"
#include "shell/LanguageComponent.h"
#include "shell/Log.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/TweenEffect.h"

namespace lp {

const char* FreeItemStateName(FreeItemState state) {
  switch (state) {
    case FreeItemState::CanPlayerVideo: return "CanPlayerVideo";
    case FreeItemState::DownTimer: return "DownTimer";
    case FreeItemState::CanRecive: return "CanRecive";
    case FreeItemState::HadRecive: return "HadRecive";
  }
  return "?";
}

namespace {
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Show(Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void OneButtonTips(int code) {
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(code), TipsPopUpType::OneConfrimButton, false, "", nullptr,
                       nullptr, nullptr);
}
}  // namespace

void FreeFoodItem::Awake() { FindChildren(); }

void FreeFoodItem::FindChildren() {
  if (found_) return;
  found_ = true;
  GameObject* o = gameObject();
  auto find = [o](const char* path) {
    GameObject* c = o->Find(path);
    if (!c) Log::LogErr(fmt::format("免费菜品卡片 {} 缺少 {}", o->name(), path));
    return c;
  };
  auto button = [&](const char* path) {
    GameObject* c = find(path);
    return c ? c->GetComponent<Button>() : nullptr;
  };
  auto text = [&](const char* path) {
    GameObject* c = find(path);
    return c ? c->GetComponent<Text>() : nullptr;
  };
  btn_Video = button("Btn_FoodItem_Video");
  txt_VedeoInfo = text("Btn_FoodItem_Video/txt_Progess");
  tran_HadRecive = button("Btn_FoodItem_HadRecive");
  btn_CanRecive = button("Btn_FoodItem_CanRecive");
  trans_Timer = find("Img_FoodItem_Timer");
  txt_Timer = text("Img_FoodItem_Timer/txt_Timer");
  if (GameObject* n = o->Find("txt_FoodName")) txt_FoodName = n->GetComponent<Text>();
  for (Button* b : {btn_Video, btn_CanRecive})
    if (b) b->AddListener([this, b] { OnBtnClick(b); });
}

void FreeFoodItem::SetData(int key, int64_t now, std::function<void(int)> reciveGold) {
  FindChildren();
  UserBagcomponent* bag = UserBagcomponent::Instan;
  info = bag ? bag->FreeFoodInfo(key) : nullptr;
  curTimer = now;
  event_ReciveGold = std::move(reciveGold);
  itemKey = key;
  showAds = false;
  ++request_;
  _timer = 0;
  freshTimer = 1;
  IntervalTimer = 0;
  if (!info) {
    Log::LogErr(fmt::format("免费菜品 {} 没有记录", key));
    SetState(FreeItemState::HadRecive);
    return;
  }
  if (SystemTimeHelper::ClampToNow(info->LastReciveTimer, now)) SaveGameDataHelper::SaveFreeFoodItemData(*info);
  targeTimer = info->LastReciveTimer + kVideoIntervalSeconds;
  if (txt_FoodName)
    if (const FoodData* dish = ReadExcelHelper::Instacne ? ReadExcelHelper::Instacne->GetFoodDataById(key) : nullptr)
      txt_FoodName->SetText(GameConst::IsChinese() ? dish->CN_MenuName : dish->En_MenuName);
  if (info->HadRecive) {
    SetState(FreeItemState::HadRecive);
  } else if (info->Count < info->LimitCount) {
    if (!VideoWaitOver(info->LastReciveTimer, now)) {
      IntervalTimer = static_cast<float>(info->LastReciveTimer + kVideoIntervalSeconds - now);
      SetState(FreeItemState::DownTimer);
    } else {
      SetState(FreeItemState::CanPlayerVideo);
    }
  } else {
    SetState(FreeItemState::CanRecive);
  }
  Log::LogErr(fmt::format("{}  的状态为  ： {}   目标时间   {}", key, FreeItemStateName(state), targeTimer));
}

void FreeFoodItem::SetState(FreeItemState value) {
  FindChildren();
  state = value;
  Show(btn_Video, value == FreeItemState::CanPlayerVideo);
  Show(tran_HadRecive, value == FreeItemState::HadRecive);
  Show(btn_CanRecive, value == FreeItemState::CanRecive);
  Show(trans_Timer, value == FreeItemState::DownTimer);
  if (value == FreeItemState::CanPlayerVideo && txt_VedeoInfo && info)
    txt_VedeoInfo->SetText(fmt::format("{}/{}", info->Count, info->LimitCount));
  if (value == FreeItemState::DownTimer) FreshTimerText();
  // The card's video badge (optional) is only a promise while videos still count.
  if (GameObject* tag = gameObject()->Find("Img_VideoTag")) tag->SetActive(value != FreeItemState::HadRecive && value != FreeItemState::CanRecive);
  if (GameObject* t = gameObject()->Find("Btn_FoodItem_CanRecive/txt_CanRecive"))
    if (auto* label = t->GetComponent<Text>()) label->SetText(LanguageComponent::GetMultilingual(kReciveText));
  if (GameObject* t = gameObject()->Find("Btn_FoodItem_HadRecive/txt_HadRecive"))
    if (auto* label = t->GetComponent<Text>()) label->SetText(LanguageComponent::GetMultilingual(kRecivedText));
}

void FreeFoodItem::Update(float dt) {
  if (state != FreeItemState::DownTimer) return;
  _timer += dt;
  freshTimer += dt;
  if (_timer >= 1) {
    _timer = 0;
    IntervalTimer -= 1;
    if (IntervalTimer <= 0) {
      IntervalTimer = 0;
      freshTimer = 1;
      SetState(FreeItemState::CanPlayerVideo);
    }
  }
  if (freshTimer >= 1) {
    freshTimer = 0;
    FreshTimerText();
  }
}

void FreeFoodItem::FreshTimerText() {
  minutemin = std::floor(IntervalTimer / 60);
  scenced = std::floor(IntervalTimer - 60 * minutemin);
  const int m = static_cast<int>(minutemin), s = static_cast<int>(scenced);
  if (txt_Timer) txt_Timer->SetText(s > 9 ? fmt::format("{}:{}", m, s) : fmt::format("{}:0{}", m, s));
}

void FreeFoodItem::OnBtnClick(Button* button) {
  SoundSystem::PlaySound(SoundId::Click);
  if (showAds || !button) return;
  // Busy from the tap on, so a second tap during the press effect cannot
  // start a second request or claim the dish twice.
  showAds = true;
  std::weak_ptr<GameObject> self = gameObject()->weak();
  const long long request = request_;
  TweenEffect::BtnClickEffect(button->gameObject(), false, [this, self, button, request] {
    if (self.expired() || request != request_) return;
    if (button == btn_Video && state == FreeItemState::CanPlayerVideo) PlayVideo();
    else if (button == btn_CanRecive && state == FreeItemState::CanRecive) Claim();
    else showAds = false;
  });
}

void FreeFoodItem::PlayVideo() {
  showAds = true;
  AndroidAdsComponent* ads = AndroidAdsComponent::Instan;
  if (!ads) {
    OneButtonTips(kNoVideoText);
    showAds = false;
    return;
  }
  std::weak_ptr<GameObject> self = gameObject()->weak();
  const long long request = ++request_;
  auto live = [this, self, request] { return !self.expired() && request == request_; };
  ads->Had_Ads_Video(kVideoPage, [this, self, live](bool had) {
    if (!live()) return;
    if (!had) {
      OneButtonTips(kNoVideoText);
      showAds = false;
      return;
    }
    auto rewarded = std::make_shared<bool>(false);
    AndroidAdsComponent::Instan->Show_Ads_Video(
        kVideoPage,
        [this, live, rewarded] {
          // The Chinese line reports every close, also after a reward.
          if (!live() || *rewarded) return;
          OneButtonTips(kVideoClosedText);
          showAds = false;
        },
        // A started video pays its count when it ends, whatever refilled the card meanwhile.
        [this, self, key = itemKey, rewarded] {
          if (*rewarded) return;
          *rewarded = true;
          CountWatchedVideo(key, self.expired() ? nullptr : this);
        });
  });
}

void FreeFoodItem::ChangeFreeFoodInfo(int key) { CountWatchedVideo(key, this); }

// A video of dish `key` was watched: count it at the current time, then refill
// `card` when it still exists.
void FreeFoodItem::CountWatchedVideo(int key, FreeFoodItem* card) {
  std::weak_ptr<GameObject> self = card ? card->gameObject()->weak() : std::weak_ptr<GameObject>();
  SystemTimeHelper::GetTimerStamp([card, self, key](int64_t now) {
    UserBagcomponent* bag = UserBagcomponent::Instan;
    FreeFoodItemInfo* record = bag ? bag->FreeFoodInfo(key) : nullptr;
    if (record) {
      record->Count += 1;
      record->LastReciveTimer = now;
      SaveGameDataHelper::SaveFreeFoodItemData(*record);
    }
    if (!card || self.expired()) return;
    card->showAds = false;
    card->SetData(key, now, card->event_ReciveGold);
  });
}

void FreeFoodItem::Claim() {
  UserBagcomponent* bag = UserBagcomponent::Instan;
  if (!info || !bag) {
    showAds = false;
    return;
  }
  info->HadRecive = true;
  SetState(FreeItemState::HadRecive);
  SaveGameDataHelper::SaveFreeFoodItemData(*info);
  showAds = false;
  if (!bag->UserIsUnLockFoodId(itemKey)) {
    bag->AddUserUnLockFoodId(itemKey);
    return;
  }
  const int price = ReadExcelHelper::Instacne ? ReadExcelHelper::Instacne->GetFoodDataPriceByFoodDataId(itemKey) : -1;
  if (price > 0 && event_ReciveGold) event_ReciveGold(price);
}

}  // namespace lp
